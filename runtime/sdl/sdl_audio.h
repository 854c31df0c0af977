#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.h"
#include "runtime/sdl/sound_table.h"

struct Mix_Chunk;

namespace rt::sdl {

// A sound ready to play: mono samples in [-1, 1] at 44100 Hz.
struct RenderedSound {
    std::string name;
    bool music = false;
    std::vector<float> samples;
};

// Renders every recipe and score of the table with the synthesizer (throws synth::Error).
std::vector<RenderedSound> renderSounds(const std::vector<SoundSpec>& sounds);

// The game's sounds through SDL2_mixer. Plays are gathered over a frame and started in
// endFrame(): many plays of one sound in one frame become one, a little louder, so four
// explosions at once never clip. Music loops on a channel of its own. When no audio device
// opens, it runs silent and says so once on stderr.
class SdlAudio final : public rt::Audio {
public:
    explicit SdlAudio(const std::vector<SoundSpec>& sounds);  // renders nothing when silent
    explicit SdlAudio(std::vector<RenderedSound> sounds);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view sound) override;
    void loop(std::string_view sound) override;  // a sound already looping keeps playing
    void stop(std::string_view sound) override;  // every channel playing it
    void endFrame() override;

    bool silent() const { return !open_; }
    int channelsPlaying(std::string_view sound) const;
    int loudestVolume(std::string_view sound) const;  // of its playing channels, 0..128; 0 if none

    // Mixer volumes (of 128): one play leaves headroom for merged ones; music sits at the
    // same level, so the balance is the one the recipes and scores were written with.
    static constexpr int kEffectVolume = 80;
    static constexpr int kMusicVolume = 80;
    static int mergedVolume(int plays);

private:
    struct Sound {
        std::string name;
        bool music = false;
        std::vector<short> pcm;  // 16-bit stereo, interleaved
        Mix_Chunk* chunk = nullptr;
        int channel = -1;  // music: its own channel; effects: the one it loops on, if any
        int pending = 0;   // plays asked for this frame
    };
    bool openDevice();
    void adopt(std::vector<RenderedSound> sounds);
    Sound* find(std::string_view name);
    const Sound* find(std::string_view name) const;
    bool playingOn(int channel, const Sound& s) const;
    int start(Sound& s, int volume, int loops);

    bool open_ = false;
    int musicChannels_ = 0;
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::set<std::string, std::less<>> unknown_;  // names already warned about
};

}  // namespace rt::sdl
