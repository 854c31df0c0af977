#pragma once
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/animation.h"
#include "runtime/canvas.h"
#include "runtime/input.h"
#include "runtime/kind.h"

namespace rt {

class World;
class Placement;

// What the world and its instances share of their ends: whether any instance ended this
// frame (the world frees them at its end), and whether the contact phase is running (an
// instance that ends there stays a partner for the rest of it).
struct Endings {
    bool anyThisFrame = false;
    bool duringContacts = false;
};

// Named values for the trace: an object's own fields, or the game's globals.
using FieldValue = std::variant<double, std::string>;
using FieldList = std::vector<std::pair<std::string, FieldValue>>;

inline constexpr int kAlarms = 12;

// One live object of the game. Handlers are virtual; the world calls them in its frame loop.
class Instance {
public:
    explicit Instance(KindId kind);
    virtual ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // --- handlers ---
    virtual void onCreate() {}
    virtual void onAlarm(int /*n*/) {}
    virtual void onKeyPress(Key) {}
    virtual void onKeyRelease(Key) {}
    virtual void onHeld() {}              // every frame the first touch is held over this
    virtual void onReleased() {}          // the first touch released over this
    virtual void onReleasedAnywhere() {}  // the first touch released anywhere
    virtual void onStep() {}
    virtual void onDraw(Canvas& canvas);  // default: the sprite at its frame, scale, angle, opacity
    virtual void onDestroy() {}
    virtual void traceFields(FieldList&) const {}

    // --- identity ---
    KindId kind() const { return kind_; }
    const std::string& kindName() const;
    int id() const { return id_; }
    World& world() const { return *world_; }
    bool alive() const { return !destroyed_; }
    void destroy();

    // --- motion: hspeed/vspeed and speed/direction are kept in step ---
    double x = 0, y = 0;
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    void setHspeed(double h);
    void setVspeed(double v);
    void setSpeed(double s);
    void setDirection(double degrees);
    void setMotion(double degrees, double s);

    // --- looks ---
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees counterclockwise
    double alpha = 1;
    Color color = kWhite;  // the default drawing's tint
    int depth = 0;
    const Sprite* sprite = nullptr;
    double image = 0;       // animation frame; drawn modulo the sprite's frames
    double imageSpeed = 0;  // frames advanced per frame, counted exactly when a small fraction
    int frame() const;      // the frame drawn now

    // --- alarms: -1 is disarmed ---
    void setAlarm(int n, double frames);  // rounded to the nearest frame; 0 or less disarms
    int alarm(int n) const { return alarms_[n]; }

    // --- contacts: handler runs for each overlapping live instance of `other` ---
    using ContactHandler = std::function<void(Instance&)>;
    void onContact(KindId other, ContactHandler handler) {
        contacts_.emplace_back(other, std::move(handler));
    }
    const std::vector<std::pair<KindId, ContactHandler>>& contacts() const { return contacts_; }

    // Where the mask lies in the field now; worked out again only when the sprite, position,
    // scale or angle has changed since it was last asked for.
    const Placement& placement() const;

private:
    friend class World;
    KindId kind_;
    int id_ = 0;
    World* world_ = nullptr;
    Endings* endings_ = nullptr;
    bool destroyed_ = false;
    bool leftInContacts_ = false;  // destroyed by a contact handler of the running frame
    double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;
    std::array<int, kAlarms> alarms_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<std::pair<KindId, ContactHandler>> contacts_;
    AnimationClock animation_;
    struct Placed;
    mutable std::unique_ptr<Placed> placed_;
};

// The instance as the class it must be. A wrong class is a programming error, a
// std::logic_error naming the instance's kind in every build, never a cast that goes wrong.
template <class T>
T& as(Instance& i) {
    T* t = dynamic_cast<T*>(&i);
    if (!t) throw std::logic_error("an instance of " + i.kindName() + " is not of the class asked for");
    return *t;
}

}  // namespace rt
