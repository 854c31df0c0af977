#pragma once
#include <string_view>

namespace rt {

// Sounds by name ("snd_Click"). Whether a sound may play (the Sound and Music options)
// is the game's decision, not the platform's.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(std::string_view sound) = 0;
    virtual void loop(std::string_view sound) = 0;
    virtual void stop(std::string_view sound) = 0;
    // Called once after each frame, so that sounds started together can be mixed together.
    virtual void endFrame() {}
};

class SilentAudio final : public Audio {
public:
    void play(std::string_view) override {}
    void loop(std::string_view) override {}
    void stop(std::string_view) override {}
};

// The interstitial advert service.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual bool available() = 0;
    virtual void show() = 0;
};

// What a desktop has: no advert service.
class NoAdverts final : public Adverts {
public:
    bool available() override { return false; }
    void show() override {}
};

}  // namespace rt
