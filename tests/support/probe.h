/*
 * Lets a test script an object's behaviour and run it in a small world without the game. Probe
 * passes the world's events on to whichever lambdas are set, patternSprite and boxSprite make
 * sprites with collision masks from text, and TestWorld owns the sprites and the world and steps
 * its frames. A test usually makes probes through TestWorld::make, sets their handlers, then calls
 * frame or frames.
 */
#pragma once
// A configurable object for runtime tests: each handler is a lambda the test sets.
#include <functional>
#include <string>
#include <vector>

#include "runtime/sprite.h"
#include "runtime/world.h"

namespace testing_support {

struct Probe : rt::Instance {
    explicit Probe(std::string_view kind) : rt::Instance(rt::kindNamed(kind)) {}
    // Any of these may stay empty: each override tests its handler first, because calling an empty
    // std::function throws.
    std::function<void(Probe&)> create, step, held, released, releasedAnywhere, destroyed;
    std::function<void(Probe&, int)> alarmed;
    // The flag is true for a press and false for a release.
    std::function<void(Probe&, rt::Key, bool)> key;
    void onCreate() override { if (create) create(*this); }
    void onStep() override { if (step) step(*this); }
    void onAlarm(int n) override { if (alarmed) alarmed(*this, n); }
    void onHeld() override { if (held) held(*this); }
    void onReleased() override { if (released) released(*this); }
    void onReleasedAnywhere() override { if (releasedAnywhere) releasedAnywhere(*this); }
    void onKeyPress(rt::Key k) override { if (key) key(*this, k, true); }
    void onKeyRelease(rt::Key k) override { if (key) key(*this, k, false); }
    void onDestroy() override { if (destroyed) destroyed(*this); }
    double value = 0;  // a field for class-query tests
};

// A sprite from rows of '#' (opaque) and '.' (clear); origin at (ox, oy).
inline rt::Sprite patternSprite(std::string name, const std::vector<std::string>& rows,
                                rt::MaskKind kind, double ox, double oy) {
    // There must be at least one row, and no row may be shorter than the first, which sets the
    // width.
    const int h = int(rows.size()), w = int(rows[0].size());
    // Starts as clear black; a '#' sets only the alpha byte. In a sprite 4 wide, x = 1, y = 2 is
    // byte (2 * 4 + 1) * 4 + 3 = 39.
    std::vector<unsigned char> rgba(std::size_t(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[std::size_t(y)][std::size_t(x)] == '#') rgba[std::size_t((y * w + x) * 4 + 3)] = 255;
    rt::Sprite s;
    s.name = std::move(name);
    s.width = w;
    s.height = h;
    s.originX = ox;
    s.originY = oy;
    s.setMask(rt::buildMask(kind, rgba.data(), w, h, w * 4, 1));
    return s;
}

// Every pixel is opaque and the origin is the exact centre, so an odd width of 5 puts it at 2.5.
inline rt::Sprite boxSprite(std::string name, int w, int h, rt::MaskKind kind = rt::MaskKind::Rectangle) {
    return patternSprite(std::move(name), std::vector<std::string>(std::size_t(h), std::string(std::size_t(w), '#')),
                         kind, w / 2.0, h / 2.0);
}

// A world with one empty room, already started.
struct TestWorld {
    // Declared before world so that it is destroyed after it, since the world is given its
    // address. Sprites added here also outlast a reset.
    rt::SpriteSet sprites;
    std::unique_ptr<rt::World> world;
    explicit TestWorld(std::uint64_t seed = 1) { reset(seed); }
    void reset(std::uint64_t seed = 1) {
        // Replacing the world destroys the old one, so references from earlier make calls are dead
        // after a reset.
        world = std::make_unique<rt::World>(rt::Services{nullptr, nullptr, &sprites, seed});
        world->addRoom({"Test", rt::kBlack, nullptr});
        // Only registered; the world starts in "Test".
        world->addRoom({"Other", rt::kBlack, nullptr});
        world->start("Test");
    }
    Probe& make(std::string_view kind, double x = 0, double y = 0,
                std::function<void(Probe&)> create = nullptr) {
        // The creation handler must be in place before create() runs it, so build by hand.
        struct Maker : Probe {
            // Fills the handler inherited from Probe during construction; setting it on the
            // reference make returns would be too late for onCreate.
            Maker(std::string_view k, std::function<void(Probe&)> c) : Probe(k) { this->create = std::move(c); }
        };
        return world->create<Maker>(x, y, kind, std::move(create));
    }
    // Each runFrame is paired with endFrame, and the input reaches this one frame only.
    void frame(const rt::FrameInput& in = {}) {
        world->runFrame(in, nullptr);
        world->endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

}  // namespace testing_support
