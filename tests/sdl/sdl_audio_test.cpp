#include "runtime/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/sdl/sdl_test_support.h"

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

TEST_F(AudioTest, MergedVolumeGrowsGentlyAndNeverPassesFull) {
    EXPECT_LT(SdlAudio::mergedVolume(1), 128);  // headroom for a crowd
    EXPECT_GT(SdlAudio::mergedVolume(2), SdlAudio::mergedVolume(1));
    EXPECT_LT(SdlAudio::mergedVolume(2), 2 * SdlAudio::mergedVolume(1));
    for (int n = 2; n <= 64; ++n) {
        EXPECT_GE(SdlAudio::mergedVolume(n), SdlAudio::mergedVolume(n - 1)) << n;
        EXPECT_LE(SdlAudio::mergedVolume(n), 128) << n;
    }
}

TEST_F(AudioTest, StopHaltsEveryChannelOfThatSoundOnly) {
    SdlAudio audio(sounds());
    audio.play("snd_Boom");
    audio.endFrame();
    audio.play("snd_Boom");
    audio.play("snd_Click");
    audio.endFrame();
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 2);
    audio.stop("snd_Boom");
    EXPECT_EQ(audio.channelsPlaying("snd_Boom"), 0);
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);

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

    audio.stop("snd_Click");
    audio.loop("snd_Click");  // an effect can loop too, once at a time
    audio.loop("snd_Click");
    EXPECT_EQ(audio.channelsPlaying("snd_Click"), 1);
}

TEST_F(AudioTest, UnknownSoundsAreReportedOnceAndIgnored) {
    SdlAudio audio(sounds());
    testing::internal::CaptureStderr();
    audio.play("snd_Nope");
    audio.play("snd_Nope");
    audio.loop("snd_Nope");
    audio.endFrame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zeppik: unknown sound snd_Nope\n");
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
