#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/effects.h"
#include "runtime/instance.h"
#include "runtime/random.h"

namespace rt {

class SpriteSet;
class Program;

struct SoundCall {
    std::string sound;
    enum class Op { Play, Loop, Stop } op;
};

// What one frame asked of the outside world, for the trace and the tests.
struct FrameLog {
    std::vector<SoundCall> sounds;
    std::vector<EffectRequest> effects;
    std::vector<std::string> events;
};

struct Room {
    std::string name;
    Color background;
    std::function<void(World&)> populate;  // creates the room's own objects
};

struct Services {
    Audio* audio = nullptr;      // none: silent
    Adverts* adverts = nullptr;  // none: no advert service
    const SpriteSet* sprites = nullptr;
    std::uint64_t seed = 1;
};

// The game's world: instances in creation order and the frame loop that runs them.
class World {
public:
    explicit World(Services services);
    ~World();

    // --- rooms ---
    void addRoom(Room room);
    void start(const std::string& room);           // before frame 1
    void gotoRoom(const std::string& room);        // takes effect at the end of the frame
    const std::string& room() const { return room_; }

    // --- the frame loop ---
    // Runs one frame up to and including drawing (canvas may be null: nothing is drawn).
    void runFrame(const FrameInput& input, Canvas* canvas);
    // Ends the frame: frees destroyed instances and changes room when one is due.
    void endFrame();
    long frameNumber() const { return frame_; }
    const FrameLog& log() const { return log_; }

    // --- instances ---
    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), x, y);
        return ref;
    }
    Instance* first(KindId kind) const;
    // The first instance as the class it must be (checked: see as<T>); null when none exists.
    template <class T>
    T* first(KindId kind) const {
        Instance* i = first(kind);
        return i ? &as<T>(*i) : nullptr;
    }
    bool exists(KindId kind) const { return first(kind) != nullptr; }
    int count(KindId kind) const;
    // Calls f for every live instance of the kind, in creation order.
    template <class F>
    void each(KindId kind, F&& f) const {
        auto it = byKind_.find(kind);
        if (it == byKind_.end()) return;
        const auto& list = it->second;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->alive()) f(*list[i]);
    }
    // Every live instance in creation order.
    std::vector<Instance*> instances() const;

    // --- collisions and points ---
    bool overlaps(const Instance& a, const Instance& b) const;
    bool containsPoint(const Instance& a, double x, double y) const;

    // --- input ---
    const Touch& touch(int slot) const { return touches_[std::size_t(slot)]; }
    bool resumed() const { return resumed_; }
    // Whether the key went down / came up at the start of this frame.
    bool keyPressed(Key k) const { return keyPressed_[std::size_t(k)]; }
    bool keyReleased(Key k) const { return keyReleased_[std::size_t(k)]; }

    // --- services ---
    Random& random() { return random_; }
    Random& cosmetic() { return cosmetic_; }
    void play(std::string_view sound);
    void loop(std::string_view sound);
    void stop(std::string_view sound);
    void effect(EffectKind kind, EffectSize size, Color color, double x, double y);
    bool advertAvailable();
    void showAdvert();
    void endGame();
    bool ended() const { return ended_; }
    void event(std::string text) { log_.events.push_back(std::move(text)); }
    const SpriteSet* sprites() const { return services_.sprites; }
    const Sprite& sprite(std::string_view name) const;  // throws naming a missing sprite
    const Particles& particles() const { return particles_; }

    // The program that owns this world (the game's state lives there).
    void setOwner(Program* owner) { owner_ = owner; }
    Program* owner() const { return owner_; }

private:
    void adopt(std::unique_ptr<Instance> inst, double x, double y);
    void applyInput(const FrameInput& input);
    void runAlarms();
    void runInput(const FrameInput& input);
    void runSteps();
    void runMotion();
    void runCollisions();
    void draw(Canvas* canvas);
    void purge();
    void enterRoom(const std::string& name);

    Services services_;
    Audio* audio_;
    SilentAudio silent_;
    NoAdverts noAdverts_;
    Random random_, cosmetic_;
    Particles particles_;
    std::unordered_map<std::string, Room> rooms_;
    std::string room_;
    std::optional<std::string> pendingRoom_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::unordered_map<KindId, std::vector<Instance*>> byKind_;
    std::array<Touch, kTouchSlots> touches_{};
    bool resumed_ = false;
    std::array<bool, 3> keyPressed_{}, keyReleased_{};
    bool ended_ = false;
    Endings endings_;
    int nextId_ = 1;
    long frame_ = 0;
    FrameLog log_;
    Program* owner_ = nullptr;
};

}  // namespace rt
