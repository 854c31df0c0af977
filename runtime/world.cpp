#include "runtime/world.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/placement.h"
#include "runtime/sprite.h"

namespace rt {

namespace {
Particles::Shapes particleShapes(const SpriteSet* sprites) {
    if (!sprites) return {};
    const auto& n = kParticleSprites;
    static_assert(n.size() == 5, "kParticleSprites names the five shapes of Particles::Shapes, in their order");
    return {sprites->find(n[0]), sprites->find(n[1]), sprites->find(n[2]), sprites->find(n[3]), sprites->find(n[4])};
}
}  // namespace

World::World(Services services)
    : services_(services),
      audio_(services.audio ? services.audio : &silent_),
      random_(services.seed),
      // The cosmetic generator is seeded apart so that particles never shift gameplay draws.
      cosmetic_(services.seed ^ 0xC05E71Cull),
      particles_(particleShapes(services.sprites), services.seed * 31 + 7) {
    if (!services_.adverts) services_.adverts = &noAdverts_;
}

World::~World() = default;

// --- rooms ---

void World::addRoom(Room room) {
    std::string name = room.name;
    rooms_[name] = std::move(room);
}

void World::start(const std::string& room) { enterRoom(room); }

void World::gotoRoom(const std::string& room) {
    if (!rooms_.count(room)) throw std::logic_error("no room named " + room);
    pendingRoom_ = room;
    event("room " + room);
}

void World::enterRoom(const std::string& name) {
    auto it = rooms_.find(name);
    if (it == rooms_.end()) throw std::logic_error("no room named " + name);
    room_ = name;
    if (it->second.populate) it->second.populate(*this);
}

// --- instances ---

void World::adopt(std::unique_ptr<Instance> inst, double x, double y) {
    Instance& ref = *inst;
    ref.world_ = this;
    ref.endings_ = &endings_;
    ref.id_ = nextId_++;
    ref.x = x;
    ref.y = y;
    instances_.push_back(std::move(inst));
    byKind_[ref.kind()].push_back(&ref);
    ref.onCreate();
}

Instance* World::first(KindId kind) const {
    auto it = byKind_.find(kind);
    if (it == byKind_.end()) return nullptr;
    for (Instance* i : it->second)
        if (i->alive()) return i;
    return nullptr;
}

int World::count(KindId kind) const {
    int n = 0;
    each(kind, [&](Instance&) { ++n; });
    return n;
}

std::vector<Instance*> World::instances() const {
    std::vector<Instance*> out;
    out.reserve(instances_.size());
    for (const auto& i : instances_)
        if (i->alive()) out.push_back(i.get());
    return out;
}

// --- the frame loop ---

void World::runFrame(const FrameInput& input, Canvas* canvas) {
    ++frame_;
    applyInput(input);
    runAlarms();
    runInput(input);
    runSteps();
    runMotion();
    runCollisions();
    draw(canvas);
}

void World::applyInput(const FrameInput& input) {
    resumed_ = false;
    keyPressed_ = {};
    keyReleased_ = {};
    for (auto& t : touches_) t.released = false;
    for (const InputEvent& e : input) {
        if (e.type == InputEvent::Type::KeyPress) keyPressed_[std::size_t(e.key)] = true;
        if (e.type == InputEvent::Type::KeyRelease) keyReleased_[std::size_t(e.key)] = true;
        if (e.slot < 0 || e.slot >= kTouchSlots) continue;
        Touch& t = touches_[std::size_t(e.slot)];
        switch (e.type) {
            case InputEvent::Type::Down:
            case InputEvent::Type::Move:
                t.x = e.x;
                t.y = e.y;
                if (e.type == InputEvent::Type::Down) t.held = true;
                break;
            case InputEvent::Type::Up:
                if (t.held) t.released = true;
                t.held = false;
                break;
            case InputEvent::Type::Resume:
                resumed_ = true;
                break;
            default:
                break;
        }
    }
}

// Instances created during a phase join from the next phase on, so every phase walks
// only the instances that existed when it began.
void World::runAlarms() {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive()) continue;
        bool due = false;
        for (int& a : inst.alarms_)
            if (a > 0 && --a == 0) due = true;
        if (!due) continue;
        for (int k = 0; k < kAlarms && inst.alive(); ++k) {
            if (inst.alarms_[std::size_t(k)] != 0) continue;
            inst.alarms_[std::size_t(k)] = -1;
            inst.onAlarm(k);
        }
    }
}

void World::runInput(const FrameInput& input) {
    std::size_t n = instances_.size();
    for (const InputEvent& e : input) {
        if (e.type != InputEvent::Type::KeyPress && e.type != InputEvent::Type::KeyRelease) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Instance& inst = *instances_[i];
            if (!inst.alive()) continue;
            if (e.type == InputEvent::Type::KeyPress) inst.onKeyPress(e.key);
            else inst.onKeyRelease(e.key);
        }
        n = instances_.size();
    }
    const Touch first = touches_[0];
    if (!first.held && !first.released) return;
    n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive()) continue;
        const bool over = containsPoint(inst, first.x, first.y);
        if (first.held && over) inst.onHeld();
        if (first.released && over && inst.alive()) inst.onReleased();
        if (first.released && inst.alive()) inst.onReleasedAnywhere();
    }
}

void World::runSteps() {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (instances_[i]->alive()) instances_[i]->onStep();
}

void World::runMotion() {
    for (auto& p : instances_) {
        Instance& inst = *p;
        if (!inst.alive()) continue;
        inst.x += inst.hspeed_;
        inst.y += inst.vspeed_;
        if (inst.imageSpeed != 0 && inst.sprite)
            inst.animation_.advance(inst.image, inst.imageSpeed, inst.sprite->frames);
    }
}

// A bounding-box test on each candidate of the partner kind rejects almost every pair
// before the pixel test; boxes are taken fresh, so handlers that move things stay exact.
// Both handlers of a touching pair run, whichever comes first: an instance that one contact
// handler removes gets no further handler call of its own, but stays a partner for the rest
// of the frame's contacts (a laser that breaks a meteor still ends at it). An instance made
// by a contact handler joins from the next frame, as a partner too: its own handlers could
// not run in this pass, so a pair with it would be met from one side only.
void World::runCollisions() {
    endings_.duringContacts = true;
    const std::size_t n = instances_.size();
    const int firstNew = nextId_;
    for (std::size_t i = 0; i < n; ++i) {
        Instance& self = *instances_[i];
        if (!self.alive() || self.contacts_.empty()) continue;
        for (std::size_t h = 0; h < self.contacts_.size() && self.alive(); ++h) {
            auto it = byKind_.find(self.contacts_[h].first);
            if (it == byKind_.end()) continue;
            // A reference to the list survives rehashing when handlers create new kinds.
            const std::vector<Instance*>& partners = it->second;
            const std::size_t m = partners.size();
            for (std::size_t j = 0; j < m && self.alive(); ++j) {
                Instance& other = *partners[j];
                if (&other == &self || other.id_ >= firstNew) continue;
                if (!other.alive() && !other.leftInContacts_) continue;
                if (!overlaps(self, other)) continue;
                self.contacts_[h].second(other);
            }
        }
    }
    endings_.duringContacts = false;
}

bool World::overlaps(const Instance& a, const Instance& b) const { return overlap(a.placement(), b.placement()); }

bool World::containsPoint(const Instance& a, double x, double y) const { return a.placement().contains(x, y); }

namespace {
// Draw handlers always run, so a run that shows nothing plays exactly like one that does.
class NullCanvas final : public Canvas {
public:
    void clear(Color) override {}
    void sprite(const Sprite&, int, double, double, double, double, double, Color, double,
                Blend) override {}
    void text(std::string_view, std::string_view, double, double, Color, double, HAlign) override {}
    void rect(double, double, double, double, Color, double) override {}
};
}  // namespace

void World::draw(Canvas* target) {
    static NullCanvas none;
    Canvas* canvas = target ? target : &none;
    particles_.update();
    auto it = rooms_.find(room_);
    canvas->clear(it != rooms_.end() ? it->second.background : kBlack);
    std::vector<Instance*> order = instances();
    // Larger depth first; equal depths keep creation order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* inst : order)
        if (inst->alive()) inst->onDraw(*canvas);
    if (!target) return;
    canvas->beginParticles();
    particles_.draw(*canvas);
}

void World::endFrame() {
    log_ = {};
    audio_->endFrame();
    if (pendingRoom_) {
        // The old room's instances end without handlers.
        std::string next = std::move(*pendingRoom_);
        pendingRoom_.reset();
        instances_.clear();
        byKind_.clear();
        particles_.clear();
        endings_.anyThisFrame = false;
        enterRoom(next);
        return;
    }
    if (endings_.anyThisFrame) purge();
}

void World::purge() {
    endings_.anyThisFrame = false;
    // The per-kind lists first: they point into the instances freed below.
    for (auto& [kind, list] : byKind_)
        std::erase_if(list, [](const Instance* i) { return !i->alive(); });
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive(); });
}

// --- services ---

void World::play(std::string_view sound) {
    log_.sounds.push_back({std::string(sound), SoundCall::Op::Play});
    audio_->play(sound);
}
void World::loop(std::string_view sound) {
    log_.sounds.push_back({std::string(sound), SoundCall::Op::Loop});
    audio_->loop(sound);
}
void World::stop(std::string_view sound) {
    log_.sounds.push_back({std::string(sound), SoundCall::Op::Stop});
    audio_->stop(sound);
}

void World::effect(EffectKind kind, EffectSize size, Color color, double x, double y) {
    const EffectRequest e{kind, size, color, x, y};
    log_.effects.push_back(e);
    particles_.burst(e);
}

bool World::advertAvailable() { return services_.adverts->available(); }

void World::showAdvert() {
    event("advert shown");
    services_.adverts->show();
}

void World::endGame() {
    if (ended_) return;
    ended_ = true;
    event("game ended");
}

const Sprite& World::sprite(std::string_view name) const {
    if (!services_.sprites) throw std::runtime_error("no sprites loaded, wanted " + std::string(name));
    return services_.sprites->get(name);
}

}  // namespace rt
