#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.h"
#include "runtime/frame_rate.h"
#include "runtime/once.h"
#include "runtime/sdl/sound_table.h"

struct Mix_Chunk;

namespace synth {
class SoftLimiter;
}

namespace rt::sdl {

class WorkThreads;

// A sound ready to play: mono samples in [-1, 1] at 44100 Hz.
struct RenderedSound {
    std::string name;
    bool music = false;
    std::vector<float> samples;
};

// Renders every recipe and score of the table with the synthesizer, several at once
// (throws synth::Error).
std::vector<RenderedSound> renderSounds(const std::vector<SoundSpec>& sounds);

// The game's sounds through SDL2_mixer. Plays are gathered over a frame and started in
// endFrame(): plays of one effect in one frame, or within a few frames of its last start,
// become one sound, a little louder, so a crowd of explosions never stacks up; and the copies
// of one effect still sounding are held together under a cap, so that explosions going off
// frame after frame leave a laser its own band. Everything is mixed with room to spare and
// brought up by a soft limiter after the mix. Music fades in when it starts and out when it
// stops, on a pair of channels of its own, so a restart can begin while the last one fades.
// A name that is not in the table is a programming error (std::logic_error). When no audio
// device opens, it runs silent and says so once on stderr.
class SdlAudio final : public rt::Audio {
public:
    // Renders the table's sounds on threads of its own, starting at once, so that start-up
    // need not wait for them; a play, loop or query of one not rendered yet renders it then or
    // waits for it. Renders nothing when silent.
    explicit SdlAudio(const std::vector<SoundSpec>& sounds);
    explicit SdlAudio(std::vector<RenderedSound> sounds);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view sound) override;
    void loop(std::string_view sound) override;  // a sound already looping keeps playing
    void stop(std::string_view sound) override;  // fades out every channel playing it
    void endFrame() override;

    bool silent() const { return !open_; }
    // Throws std::runtime_error with what rendering a sound on those threads ran into, if anything.
    void checkRendering() const;
    void finishRendering();  // waits until those threads have rendered every sound
    // Channels playing the sound, not counting those fading out after a stop.
    int channelsPlaying(std::string_view sound) const;
    int channelsFadingOut(std::string_view sound) const;
    int loudestVolume(std::string_view sound) const;  // of its playing channels, 0..128; 0 if none
    // The sound's playing channels: when each started (in frames: endFrame calls) and at what volume.
    struct Voice {
        long startFrame;
        int volume;
    };
    std::vector<Voice> voices(std::string_view sound) const;

    // Mixer volumes (of 128). One play of an effect leaves room for merged ones; the music
    // sits below the effects.
    static constexpr int kEffectVolume = 64;
    static constexpr int kMusicVolume = 32;
    // A play of an effect this many frames or fewer after its last start joins it.
    static constexpr int kMergeFrames = 4;
    // Plays merged into one sound raise it gently, to this share of one play's level at most.
    static constexpr double kMergedMost = 1.4;
    // The copies of one effect still sounding, each counted by how loud it still is
    // (synth::loudnessLeft over kLeftWindow), are heard together no louder than this share of
    // one play: a new start turns the older copies down as far as that needs, never itself.
    // One play alone is never turned down.
    static constexpr double kStackMost = 1.5;
    static constexpr float kLeftWindow = 0.04f;  // seconds: about as long as a laser's onset
    static constexpr float kMusicFadeIn = 0.05f;   // seconds
    static constexpr float kMusicFadeOut = 0.4f;
    static constexpr float kEffectFadeOut = 0.02f;
    // The samples go in at this share of full scale; the limiter after the mix brings the sum
    // up by kMakeup.
    static constexpr double kSampleGain = 1.0;
    static constexpr float kMakeup = 2.0f;
    static int mergedVolume(int plays);
    // What one play of a rendered sample comes out at in the mixed stream, before the limiter.
    static double playedGain(bool music);
    // The limiter after the mix, as the mixer sets it up (for offline mixes).
    static synth::SoftLimiter makeLimiter();

private:
    struct Sound {
        std::string name;
        bool music = false;
        std::vector<short> pcm;  // 16-bit stereo, interleaved
        Mix_Chunk* chunk = nullptr;
        int channel = -1;      // music: the first of its pair; effects: the one it loops on, if any
        int pending = 0;       // plays asked for this frame
        int lastChannel = -1;  // effects: where it last started, and how many plays that holds
        int merged = 0;
        std::vector<float> left;  // effects: how loud a copy still is, frame by frame from its start
        std::unique_ptr<rt::Once> rendered;  // fills pcm and chunk; none when they came filled
    };
    struct Channel;
    bool openDevice();
    void adopt(std::vector<RenderedSound> sounds);
    static void load(Sound& s, const std::vector<float>& samples);
    static bool rendered(const Sound& s);  // its pcm and chunk may be read, without waiting
    bool ready(Sound& s);  // renders it or waits for it; false when it cannot play
    Sound& find(std::string_view name);
    const Sound& find(std::string_view name) const;
    bool playingOn(int channel, const Sound& s) const;  // fading out or not
    bool liveOn(int channel, const Sound& s) const;     // playing and not fading out
    int freeMusicChannel(const Sound& s) const;
    int start(Sound& s, int volume, int loops);
    void makeRoom(const Sound& s, int newest);
    void fadeOut(int channel, float seconds);

    bool open_ = false;
    long frame_ = 0;
    int musicChannels_ = 0;
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::vector<std::unique_ptr<Channel>> channels_;
    std::unique_ptr<synth::SoftLimiter> limiter_;
    std::unique_ptr<WorkThreads> work_;  // last, so that it stops first
};

}  // namespace rt::sdl
