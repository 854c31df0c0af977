#include "runtime/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <map>
#include <set>
#include <functional>
#include <stdexcept>
#include <thread>

#include "runtime/synth/soft_limiter.h"
#include "runtime/synth/synth.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/synth/signal_checks.h"

namespace {

using rt::sdl::RenderedSound;
using rt::sdl::SdlAudio;

// Two seconds of a quiet tone: long enough to be still playing when the test looks.
std::vector<float> tone() {
    std::vector<float> s(2 * 44100);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * float(std::sin(double(i) * 0.05));
    return s;
}

std::vector<RenderedSound> sounds() {
    return {{"snd_Boom", false, tone()}, {"snd_Click", false, tone()}, {"snd_Music", true, tone()}};
}

class AudioTest : public ::testing::Test {
protected:
    sdl_test::Env driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(AudioTest, PlaysInOneFrameMergeIntoOneLouderSound) {
    SdlAudio audio(sounds());
    ASSERT_FALSE(audio.silent());
    for (int i = 0; i < 4; ++i) audio.play("snd_Boom");
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 0);  // plays wait for the end of the frame
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 1);
    EXPECT_GT(audio.loudestVolume("snd_Boom"), SdlAudio::kEffectVolume);
    EXPECT_LE(audio.loudestVolume("snd_Boom"), 128);

    audio.play("snd_Click");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
    EXPECT_EQ(audio.loudestVolume("snd_Click"), SdlAudio::kEffectVolume);
    audio.endFrame();  // a second flush starts nothing more
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
}

TEST_F(AudioTest, MergedVolumeGrowsGentlyAndStaysUnderTheStacksCap) {
    EXPECT_LT(SdlAudio::mergedVolume(1), 128);  // headroom for a crowd
    EXPECT_GT(SdlAudio::mergedVolume(2), SdlAudio::mergedVolume(1));
    EXPECT_LT(SdlAudio::mergedVolume(2), 2 * SdlAudio::mergedVolume(1));
    for (int n = 2; n <= 64; ++n) {
        EXPECT_GE(SdlAudio::mergedVolume(n), SdlAudio::mergedVolume(n - 1)) << n;
        // however many plays it holds, a merged sound leaves room under the cap for the
        // copies still sounding before it
        EXPECT_LT(SdlAudio::mergedVolume(n), SdlAudio::kStackMost * SdlAudio::kEffectVolume) << n;
    }
}

// The squares of the volumes of a sound's playing copies: its stack, when each copy is still
// as loud as it was at its start (a steady tone).
double stackOf(const SdlAudio& audio, const char* sound) {
    double sum = 0;
    for (const SdlAudio::Voice& v : audio.voices(sound)) sum += double(v.volume) * v.volume;
    return sum;
}

TEST_F(AudioTest, CopiesStillSoundingAreHeldUnderTheCapByTurningTheOlderDown) {
    const double cap = SdlAudio::kStackMost * SdlAudio::kEffectVolume;
    struct Case {
        const char* what;
        std::vector<int> plays;  // in each frame, kMergeFrames + 1 frames apart
    };
    const Case cases[] = {
        {"three single plays", {1, 1, 1}},
        {"four, then four more", {4, 4}},
        {"seventeen, then one, then nine", {17, 1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlAudio audio(sounds());
        for (const int plays : c.plays) {
            for (int p = 0; p < plays; ++p) audio.play("snd_Boom");
            for (int f = 0; f <= SdlAudio::kMergeFrames; ++f) audio.endFrame();
            EXPECT_LE(stackOf(audio, "snd_Boom"), cap * cap);
            const auto voices = audio.voices("snd_Boom");
            const auto newest = std::max_element(voices.begin(), voices.end(), [](const auto& a, const auto& b) {
                return a.startFrame < b.startFrame;
            });
            ASSERT_NE(newest, voices.end());
            EXPECT_EQ(newest->volume, SdlAudio::mergedVolume(plays));  // never itself turned down
        }
        // The older copies are turned down, not stopped: every start is still playing.
        EXPECT_EQ(audio.channelsPlaying("snd_Boom"), int(c.plays.size()));
    }
    // Three single plays: the third turns the first two down alike, from 64 to 50.
    SdlAudio audio(sounds());
    for (int k = 0; k < 3; ++k) {
        audio.play("snd_Boom");
        for (int f = 0; f <= SdlAudio::kMergeFrames; ++f) audio.endFrame();
    }
    std::multiset<int> volumes;
    for (const SdlAudio::Voice& v : audio.voices("snd_Boom")) volumes.insert(v.volume);
    EXPECT_EQ(volumes, (std::multiset<int>{50, 50, 64}));
}

TEST_F(AudioTest, AnOlderCopyCountsByHowLoudItStillIs) {
    // A sound loud for its first 0.1 s and 20 dB quieter after: a copy past its loud start
    // weighs a hundredth of what it did, and leaves room for a new one; the same start on a
    // steady tone is turned down.
    std::vector<float> fading = tone();
    for (std::size_t i = 4410; i < fading.size(); ++i) fading[i] *= 0.1f;
    for (const bool fades : {true, false}) {
        SCOPED_TRACE(fades ? "fading" : "steady");
        SdlAudio audio(std::vector<RenderedSound>{{"snd_Boom", false, fades ? fading : tone()}});
        for (int p = 0; p < 4; ++p) audio.play("snd_Boom");
        audio.endFrame();
        for (int f = 0; f < 12; ++f) audio.endFrame();  // 0.2 s on
        for (int p = 0; p < 4; ++p) audio.play("snd_Boom");
        audio.endFrame();
        std::vector<int> volumes;
        for (const SdlAudio::Voice& v : audio.voices("snd_Boom")) volumes.push_back(v.volume);
        ASSERT_EQ(volumes.size(), 2u);
        const int older = std::min(volumes[0], volumes[1]);
        if (fades) EXPECT_EQ(older, SdlAudio::mergedVolume(4));
        else EXPECT_LT(older, SdlAudio::mergedVolume(4) / 2);
    }
}

TEST_F(AudioTest, StopEndsEveryChannelOfThatSoundOnly) {
    SdlAudio audio(sounds());
    audio.play("snd_Boom");
    audio.endFrame();
    for (int frame = 0; frame < SdlAudio::kMergeFrames; ++frame) audio.endFrame();
    audio.play("snd_Boom");  // late enough to start a second sound rather than join the first
    audio.play("snd_Click");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 2);
    audio.stop("snd_Boom");
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 0);
    EXPECT_EQ(audio.channelsFadingOut("snd_Boom"), 2);  // over a few milliseconds, not cut
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
    EXPECT_EQ(audio.channelsFadingOut("snd_Click"), 0);

    // A play asked for earlier in the frame that stops the sound does not start.
    audio.play("snd_Boom");
    audio.stop("snd_Boom");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 0);
}

TEST_F(AudioTest, MusicLoopsOnItsOwnChannel) {
    SdlAudio audio(sounds());
    audio.loop("snd_Music");
    audio.loop("snd_Music");  // already looping: it carries on rather than doubling
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 1);
    EXPECT_EQ(audio.loudestVolume("snd_Music"), SdlAudio::kMusicVolume);
    // More effects than there are channels: the oldest give way, the music does not.
    for (int frame = 0; frame < 80; ++frame) {
        audio.play(frame % 2 ? "snd_Boom" : "snd_Click");
        audio.endFrame();
    }
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 1);
    EXPECT_GT(audio.channelsPlaying("snd_Boom"), 0);
    audio.stop("snd_Music");
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 0);
    EXPECT_EQ(audio.channelsFadingOut("snd_Music"), 1);

    audio.stop("snd_Click");
    audio.loop("snd_Click");  // an effect can loop too, once at a time
    audio.loop("snd_Click");
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
}

TEST_F(AudioTest, UnknownSoundsAreAProgrammingErrorEvenWhenSilent) {
    // A misspelt name must not pass quietly, whether or not a device is open.
    sdl_test::Env none("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    SdlAudio audio(sounds());
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(audio.silent());
    const std::pair<const char*, std::function<void()>> calls[] = {{"snd_Bom", [&] { audio.play("snd_Bom"); }},
                                                                   {"snd_Musik", [&] { audio.loop("snd_Musik"); }},
                                                                   {"snd_Vornik", [&] { audio.stop("snd_Vornik"); }}};
    for (const auto& [name, call] : calls) {
        EXPECT_EQ(sdl_test::errorOf(call),
                  "unknown sound '" + std::string(name) + "': it is not in assets/sounds/sounds.txt");
        EXPECT_THROW(call(), std::logic_error);
    }
    EXPECT_NO_THROW(audio.play("snd_Boom"));
}

TEST_F(AudioTest, UnknownSoundsThrowWithADeviceToo) {
    SdlAudio audio(sounds());
    ASSERT_FALSE(audio.silent());
    EXPECT_THROW(audio.play("snd_Vornik"), std::logic_error);
    EXPECT_THROW(audio.loop("snd_Vornik"), std::logic_error);
    EXPECT_THROW(audio.stop("snd_Vornik"), std::logic_error);
    EXPECT_THROW(audio.channelsPlaying("snd_Vornik"), std::logic_error);
    audio.play("snd_Boom");  // and the known ones still play
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 1);
}

TEST_F(AudioTest, RepeatsWithinAFewFramesJoinTheRunningSound) {
    SdlAudio audio(sounds());
    audio.play("snd_Boom");
    audio.endFrame();  // frame 0: it starts
    int volume = audio.loudestVolume("snd_Boom");
    EXPECT_EQ(volume, SdlAudio::kEffectVolume);
    for (int frame = 1; frame <= SdlAudio::kMergeFrames; ++frame) {
        audio.play("snd_Boom");
        audio.endFrame();
        SCOPED_TRACE(frame);
        EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 1);  // no second sound on top
        // the one playing grows a little, up to the most a merged sound gets
        EXPECT_TRUE(audio.loudestVolume("snd_Boom") > volume ||
                    audio.loudestVolume("snd_Boom") == SdlAudio::mergedVolume(1000));
        EXPECT_EQ(audio.loudestVolume("snd_Boom"), SdlAudio::mergedVolume(frame + 1));
        volume = audio.loudestVolume("snd_Boom");
    }
    // One frame later than that, a repeat is a new explosion of its own.
    audio.play("snd_Boom");
    audio.endFrame();
    const auto voices = audio.voices("snd_Boom");
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(std::min(voices[0].startFrame, voices[1].startFrame), 0);
    EXPECT_EQ(std::max(voices[0].startFrame, voices[1].startFrame), SdlAudio::kMergeFrames + 1);
    // Other sounds are not merged into it.
    audio.play("snd_Click");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 2);
}

TEST_F(AudioTest, StopFadesTheMusicOutWhileARestartFadesIn) {
    SdlAudio audio(sounds());
    audio.loop("snd_Music");
    audio.endFrame();
    audio.stop("snd_Music");
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 0);
    EXPECT_EQ(audio.channelsFadingOut("snd_Music"), 1);  // still heard, going quiet
    audio.loop("snd_Music");  // a restart from the top, beside the fading one
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 1);
    EXPECT_EQ(audio.channelsFadingOut("snd_Music"), 1);
    audio.loop("snd_Music");  // already playing: nothing more
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 1);
    // Once the fade has run its course in the mixer, the faded channel ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (audio.channelsFadingOut("snd_Music") > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        audio.endFrame();
    }
    EXPECT_EQ(audio.channelsFadingOut("snd_Music"), 0);
    EXPECT_EQ(audio.channelsPlaying("snd_Music"), 1);
}

// What the mixer sends out over a run of frames in which explosions are asked for, over the
// music: the voices SdlAudio starts (when, how loud, and raised when a repeat joins them),
// summed as SDL_mixer sums its channels, then passed through the mixer's limiter.
struct OfflineMix {
    float mixedPeak = 0;    // before the limiter, of full scale: at 1 the sum would clip
    float limitedPeak = 0;  // what comes out
};

constexpr std::size_t kFrameSamples = 44100 / 60;

// voices: per voice its start frame and its volume in each frame from then on.
OfflineMix mixOffline(const std::vector<float>& boom, const std::map<long, std::vector<int>>& voices, int frames) {
    const std::size_t n = std::size_t(frames) * kFrameSamples + boom.size();
    std::vector<double> stream(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)  // the music: a steady tone at the music's full level
        stream[i] = 0.4 * std::sin(double(i) * 0.05) * SdlAudio::kSampleGain * SdlAudio::kMusicVolume / 128.0;
    for (const auto& [start, volumes] : voices) {
        for (std::size_t k = 0; k < boom.size(); ++k) {
            const std::size_t at = std::size_t(start) * kFrameSamples + k;
            const std::size_t frame = std::min(at / kFrameSamples - std::size_t(start), volumes.size() - 1);
            stream[at] += boom[k] * SdlAudio::kSampleGain * volumes[frame] / 128.0;
        }
    }
    OfflineMix out;
    std::vector<std::int16_t> pcm(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        out.mixedPeak = std::max(out.mixedPeak, float(std::fabs(stream[i])));
        pcm[2 * i] = pcm[2 * i + 1] = std::int16_t(std::clamp(std::lround(stream[i] * 32767), -32768L, 32767L));
    }
    synth::SoftLimiter limiter = SdlAudio::makeLimiter();
    limiter.process(pcm.data(), n);
    for (const std::int16_t v : pcm) out.limitedPeak = std::max(out.limitedPeak, std::abs(v) / 32768.0f);
    return out;
}

TEST_F(AudioTest, ACrowdOfExplosionsOverTheMusicStaysBelowFullScale) {
    const auto boom = synth::renderEffect(synth_test::readSound("explosion.sfx"), "explosion.sfx");
    const float onePeak = synth_test::peakOf(boom) * float(SdlAudio::playedGain(false));
    struct Case {
        const char* what;
        std::vector<int> plays;  // explosions asked for in each frame
    };
    const Case cases[] = {
        {"six explosions one frame apart", {1, 1, 1, 1, 1, 1}},
        {"four meteors breaking in a row, four explosions each", {4, 4, 4, 4}},
        {"a barrage: one every frame for half a second", std::vector<int>(30, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlAudio audio(std::vector<RenderedSound>{{"snd_Explosion", false, boom}, {"snd_Music", true, tone()}});
        audio.loop("snd_Music");
        std::map<long, std::vector<int>> merged, stacked;  // stacked: every frame's plays a sound of its own
        const int frames = int(c.plays.size());
        for (int f = 0; f < frames; ++f) {
            for (int p = 0; p < c.plays[f]; ++p) audio.play("snd_Explosion");
            audio.endFrame();
            for (const SdlAudio::Voice& v : audio.voices("snd_Explosion")) merged[v.startFrame].push_back(v.volume);
            if (c.plays[f] > 0) stacked[f] = {SdlAudio::mergedVolume(c.plays[f])};
        }
        const OfflineMix ours = mixOffline(boom, merged, frames), piled = mixOffline(boom, stacked, frames);
        EXPECT_LT(ours.mixedPeak, 1.0f);       // nothing clips before the limiter
        EXPECT_LE(ours.limitedPeak, 0.891f);   // -1 dBFS
        EXPECT_GT(ours.limitedPeak, onePeak);  // a crowd is still louder than one
        // Fewer sounds, and their sum no higher than the pile of one sound per frame.
        EXPECT_LT(merged.size(), stacked.size());
        EXPECT_LT(ours.mixedPeak, piled.mixedPeak);
    }
}

TEST(RenderSounds, RendersEveryRecipeInTheTablesOrderAndPassesOnAnError) {
    const std::vector<rt::sdl::SoundSpec> good = {
        {"snd_A", false, "a.sfx", "wave sine\nsustain 0.1\ndecay 0"},
        {"snd_Tune", true, "tune.score", "tempo 120\ninstrument x\ntrack x\nnotes C4:2\n"},
        {"snd_B", false, "b.sfx", "wave sine\nsustain 0.2\ndecay 0"}};
    const auto rendered = rt::sdl::renderSounds(good);
    ASSERT_EQ(rendered.size(), 3u);
    EXPECT_EQ(rendered[0].name, "snd_A");
    EXPECT_EQ(rendered[0].samples.size(), 4410u);
    EXPECT_EQ(rendered[1].name, "snd_Tune");
    EXPECT_TRUE(rendered[1].music);
    EXPECT_EQ(rendered[1].samples.size(), 44100u);
    EXPECT_EQ(rendered[2].samples.size(), 8820u);

    auto bad = good;
    bad[2].text = "wave sqare";  // rendered on another thread: the error still comes back here
    EXPECT_EQ(sdl_test::errorOf([&] { rt::sdl::renderSounds(bad); }).rfind("b.sfx:1: unknown wave 'sqare'", 0), 0u);
}

TEST(SilentAudio, WithoutADeviceItSaysSoOnceAndCarriesOn) {
    sdl_test::Env driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    SdlAudio audio(sounds());
    audio.loop("snd_Music");
    audio.play("snd_Boom");
    audio.endFrame();
    audio.stop("snd_Boom");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(said.rfind("zeppik: no audio device (", 0), 0u) << said;
    const std::string tail = "); running without sound\n";
    ASSERT_GE(said.size(), tail.size());
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail);
    EXPECT_EQ(said.find('\n'), said.size() - 1);  // one line
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 0);
}

// With no driver named, the drivers are tried in turn: a machine with sound opens one
// quietly, one without says so in our one line, never with the libraries' own noise.
TEST(SilentAudio, LeftToChooseItOpensADeviceOrSaysSoInOneLine) {
    sdl_test::Env driver("SDL_AUDIODRIVER", nullptr);
    testing::internal::CaptureStderr();
    bool silent = false;
    {
        SdlAudio audio(sounds());
        silent = audio.silent();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    if (!silent) {
        EXPECT_EQ(said, "");
        return;
    }
    EXPECT_EQ(said.rfind("zeppik: no audio device (", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}

}  // namespace

namespace {

const rt::sdl::SoundSpec kTune{"snd_Tune", true, "tune.score", "tempo 120\ninstrument x\ntrack x\nnotes C4:2\n"};
const rt::sdl::SoundSpec kLong{"snd_Long", false, "long.sfx", "wave sine\nsustain 2\ndecay 0"};
const rt::sdl::SoundSpec kBad{"snd_Bad", false, "bad.sfx", "wave sqare"};

TEST_F(AudioTest, SoundsRenderedBehindTheGameStartWhenFirstAskedFor) {
    SdlAudio audio(std::vector<rt::sdl::SoundSpec>{kTune, kLong, {"snd_Other", false, "o.sfx", kLong.text}});
    ASSERT_FALSE(audio.silent());
    EXPECT_THROW(audio.play("snd_Nope"), std::logic_error);  // every name is known at once
    audio.stop("snd_Long");  // rendered or not, nothing of it plays yet
    EXPECT_EQ(audio.channelsFadingOut("snd_Long"), 0);
    audio.play("snd_Long");  // rendered here, or waited for
    audio.loop("snd_Tune");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Long"), 1);
    EXPECT_EQ(audio.channelsPlaying("snd_Tune"), 1);
    EXPECT_EQ(audio.channelsPlaying("snd_Other"), 0);
    audio.finishRendering();
    EXPECT_EQ(sdl_test::errorOf([&] { audio.checkRendering(); }), "");
    audio.play("snd_Other");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Other"), 1);
}

TEST_F(AudioTest, ASoundThatCannotBeRenderedIsToldByTheThreadAndAtItsPlay) {
    {
        SdlAudio audio(std::vector<rt::sdl::SoundSpec>{kLong, kBad});
        audio.finishRendering();
        const std::string told = sdl_test::errorOf([&] { audio.checkRendering(); });
        EXPECT_EQ(told.rfind("bad.sfx:1: unknown wave 'sqare'", 0), 0u) << told;
        EXPECT_EQ(sdl_test::errorOf([&] { audio.play("snd_Bad"); }), told);
        audio.play("snd_Long");  // the others play on
        audio.endFrame();
        EXPECT_EQ(audio.channelsPlaying("snd_Long"), 1);
    }
    // Silent, nothing is rendered, so nothing fails.
    sdl_test::Env none("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    SdlAudio silent(std::vector<rt::sdl::SoundSpec>{kLong, kBad});
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(silent.silent());
    silent.finishRendering();
    EXPECT_EQ(sdl_test::errorOf([&] { silent.checkRendering(); }), "");
    EXPECT_EQ(sdl_test::errorOf([&] { silent.play("snd_Bad"); }), "");
}

}  // namespace
