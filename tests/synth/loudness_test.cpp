// The sounds are balanced by how loud they are heard, not by their peaks: measured here with a
// loudness meter of the tests' own (loudness_meter.h), first checked against the standard's
// numbers, then on every sound as the mixer plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_table.h"
#include "runtime/synth/synth.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/synth/laser_in_a_fight.h"
#include "tests/synth/loudness_meter.h"
#include "tests/synth/mixer_replay.h"

namespace {

constexpr double kRate = loudness::kRate;

std::vector<float> tone(double hz, double amplitude, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * loudness::kPi * hz * double(i) / kRate));
    return s;
}

TEST(LoudnessMeter, KWeightingIsTheStandardsFilterAt48kHz) {
    // The coefficients that ITU-R BS.1770 prints for 48 kHz.
    const loudness::Biquad shelf = loudness::kShelf(48000), high = loudness::kHighpass(48000);
    EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-9);
    EXPECT_NEAR(high.a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(high.a2, 0.99007225036621, 1e-9);
}

TEST(LoudnessMeter, ReadsTonesAsTheStandardDoes) {
    // A full-scale 1 kHz sine in one channel reads -3.01 LUFS; 20 dB down, -23.01.
    struct Case {
        double hz, amplitude, lufs, within;
    };
    const Case cases[] = {
        {1000, 1.0, -3.01, 0.05},
        {1000, 0.1, -23.01, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        const auto s = tone(c.hz, c.amplitude, 2.0);
        EXPECT_NEAR(loudness::integratedLoop(s), c.lufs, c.within);
        EXPECT_NEAR(loudness::momentaryMax(s), c.lufs, c.within);
    }
}

TEST(LoudnessMeter, ShortSoundsCountForLessAndSilenceIsGatedOut) {
    // 100 ms of tone is a quarter of a 400 ms window: 6 dB below a long one.
    EXPECT_NEAR(loudness::momentaryMax(tone(1000, 1.0, 0.1)), -3.01 - 6.02, 0.1);
    // A 4 s loop that is half silence: of its forty 400 ms blocks, the 17 wholly silent ones
    // are gated out; 17 hold only tone and 6 straddle an edge, 3/4, 1/2 and 1/4 full on each
    // side, so the blocks that count hold 20/23 of the tone's level.
    auto halfSilent = tone(1000, 0.5, 4.0);
    std::fill(halfSilent.begin(), halfSilent.begin() + halfSilent.size() / 2, 0.0f);
    EXPECT_NEAR(loudness::integratedLoop(halfSilent), -3.01 - 6.02 + 10 * std::log10(20.0 / 23.0), 0.03);
    EXPECT_NEAR(loudness::momentaryMax(halfSilent, 2.0), -3.01, 0.05);  // gain 2: full scale again
}

TEST(LoudnessMeter, FindsWhereTheEnergyLiesAndTheStartingNote) {
    auto mixed = tone(100, 0.5, 1.0);
    const auto high = tone(1000, 0.5, 1.0);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += high[i];
    EXPECT_NEAR(loudness::bandShare(mixed, 0, 200), 0.5, 0.01);
    EXPECT_NEAR(loudness::bandShare(mixed, 300, 2000), 0.5, 0.01);
    EXPECT_NEAR(loudness::bandShare(high, 0, 200), 0.0, 0.01);
    EXPECT_NEAR(loudness::startPitch(tone(987.77, 0.3, 0.2), 0.04), 987.77, 3.0);  // B5
    EXPECT_EQ(loudness::nearestNote(987.77), 14);
    EXPECT_EQ(loudness::nearestNote(880.0), 12);
    EXPECT_EQ(loudness::nearestNote(220.0), -12);
}

TEST(LoudnessMeter, TheSmallSpeakerCutIsAFourthOrderButterworthAt300Hz) {
    // |H|^2 = 1 / (1 + (300 / f)^8): half the energy at 300 Hz, 1/257 an octave under, next to
    // nothing lost two octaves over.
    struct Case {
        double hz, lossDb, within;
    };
    const Case cases[] = {
        {300, 3.01, 0.05},
        {150, 24.10, 0.1},
        {1200, 0.0, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_NEAR(loudness::highpassLoss(tone(c.hz, 0.5, 2.0), 300, true), c.lossDb, c.within);
    }
    // Equal energy at 150 Hz and 1.2 kHz: the low half is lost, 3 dB. As an effect, with its
    // edges and the silence after it, the same within a tenth.
    auto mixed = tone(150, 0.3, 2.0);
    const auto high = tone(1200, 0.3, 2.0);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += high[i];
    EXPECT_NEAR(loudness::highpassLoss(mixed, 300, true), 3.0, 0.05);
    EXPECT_NEAR(loudness::highpassLoss(mixed, 300, false), 3.0, 0.1);
}

TEST(LoudnessMeter, BandEnergyAtAnOnsetAndWhatAnotherSoundAddsThere) {
    // A tone's octave is centred on it; a tone ten times quieter (-20 dB) inside it adds a
    // hundredth of the energy; one outside it adds nothing.
    const auto a = tone(2000, 0.5, 0.2);
    const loudness::Band band = loudness::onsetBand(a, 0.04);
    EXPECT_NEAR(band.lo, 2000 / std::sqrt(2.0), 10);
    EXPECT_NEAR(band.hi, 2000 * std::sqrt(2.0), 20);
    const std::size_t n = static_cast<std::size_t>(0.04 * kRate);
    EXPECT_GT(loudness::bandEnergy(a, 0, n, band.lo, band.hi), 1e4 * loudness::bandEnergy(a, 0, n, 4000, 8000));
    EXPECT_NEAR(loudness::bandRise(a, tone(2500, 0.05, 0.2), 1.0, 0.04, band), 10 * std::log10(1.01), 0.01);
    EXPECT_NEAR(loudness::bandRise(a, tone(500, 0.5, 0.2), 1.0, 0.04, band), 0.0, 0.01);
    // An equal tone inside it at gain 2 brings four times the tone's energy: 1 + 4, +7 dB.
    EXPECT_NEAR(loudness::bandRise(a, tone(2500, 0.5, 0.2), 2.0, 0.04, band), 10 * std::log10(5.0), 0.1);
}

// The game's sounds as the mixer plays one of each: rendered, at the mixer's gain.
class SoundBalance : public ::testing::Test {
protected:
    // As the synthesizer renders it, before the mixer.
    const rt::sdl::RenderedSound& rendered(const std::string& name) {
        if (auto it = rendered_.find(name); it != rendered_.end()) return it->second;
        for (const rt::sdl::SoundSpec& s : table_) {
            if (s.name != name) continue;
            std::vector<float> v = s.music ? synth::renderMusic(s.text, s.path) : synth::renderEffect(s.text, s.path);
            return rendered_[name] = {name, s.music, std::move(v)};
        }
        ADD_FAILURE() << name << " is not in sounds.txt";
        return rendered_[name];
    }
    const std::vector<float>& played(const std::string& name) {
        if (auto it = cache_.find(name); it != cache_.end()) return it->second;
        const rt::sdl::RenderedSound& r = rendered(name);
        std::vector<float> v = r.samples;
        for (float& x : v) x = static_cast<float>(x * rt::sdl::SdlAudio::playedGain(r.music));
        return cache_[name] = std::move(v);
    }
    // The two layers of the double cannon pickup, which always start together.
    std::vector<float> attackPickup() {
        std::vector<float> sum = played("snd_AttackPickup1");
        const std::vector<float>& top = played("snd_AttackPickup2");
        sum.resize(std::max(sum.size(), top.size()), 0.0f);
        for (std::size_t i = 0; i < top.size(); ++i) sum[i] += top[i];
        return sum;
    }
    double loudness(const std::string& name) { return loudness::momentaryMax(played(name)); }
    double loudest(std::initializer_list<const char*> names) {
        double l = -1e9;
        for (const char* n : names) l = std::max(l, loudness(n));
        return l;
    }
    double quietest(std::initializer_list<const char*> names) {
        double l = 1e9;
        for (const char* n : names) l = std::min(l, loudness(n));
        return l;
    }

    const std::vector<rt::sdl::SoundSpec> table_ = rt::sdl::loadSoundTable(ZEPPIK_ASSETS_DIR);
    std::map<std::string, rt::sdl::RenderedSound> rendered_;
    std::map<std::string, std::vector<float>> cache_;
};

#define JINGLES {"snd_Victory", "snd_Defeat"}
#define COMBAT {"snd_Explosion", "snd_Lazer", "snd_ShieldBreak"}
#define UI {"snd_Click", "snd_Select", "snd_Beep"}
#define PICKUPS {"snd_BoostPickup", "snd_ShieldPickup", "snd_Repulser", "snd_Shrink", "snd_Grow"}

TEST_F(SoundBalance, ExplosionLeadsTheCombatSounds) {
    EXPECT_GT(loudness("snd_Explosion"), loudness("snd_Lazer") + 2.0);
    EXPECT_GT(loudness("snd_Explosion"), loudness("snd_ShieldBreak") + 0.5);
}

TEST_F(SoundBalance, JinglesAreTheLoudest) {
    const double jingles = quietest(JINGLES);
    EXPECT_GT(jingles, loudest(COMBAT) + 2.0);
    EXPECT_GT(jingles, loudest(PICKUPS) + 2.0);
    EXPECT_GT(jingles, loudness::momentaryMax(attackPickup()) + 2.0);
    EXPECT_GT(jingles, loudest(UI) + 6.0);
    // The closing gong rings over the credits music: above the battle, just under the jingles.
    EXPECT_GT(loudness("snd_Vornic"), loudest(COMBAT) + 1.0);
    EXPECT_LT(loudness("snd_Vornic"), loudest(JINGLES));
}

TEST_F(SoundBalance, ThePhaseChimeSitsUnderTheJinglesAndOverTheBattle) {
    // It rings at every phase switch, so it stays 3 LU or more under each jingle, but it still
    // marks the switch over a fight.
    const double chime = loudness("snd_NextRound");
    EXPECT_LE(chime, quietest(JINGLES) - 3.0);
    EXPECT_GT(chime, loudest(COMBAT));
    EXPECT_LT(chime, loudness("snd_Vornic"));
}

TEST_F(SoundBalance, UiSoundsAreQuieterThanTheBattle) {
    EXPECT_LT(loudest(UI), quietest(COMBAT) - 2.0);
    // and quiet: under the music's loudest moments they are heard, not shouted
    EXPECT_LT(loudest(UI), loudness("snd_Explosion") - 4.0);
}

TEST_F(SoundBalance, PickupsLieBetweenTheUiSoundsAndTheJingles) {
    const double ui = loudest(UI), jingles = quietest(JINGLES);
    for (const char* name : PICKUPS) {
        SCOPED_TRACE(name);
        EXPECT_GT(loudness(name), ui + 2.0);
        EXPECT_LT(loudness(name), jingles - 2.0);
    }
    const double attack = loudness::momentaryMax(attackPickup());
    EXPECT_GT(attack, ui + 2.0);
    EXPECT_LT(attack, jingles - 2.0);
}

TEST_F(SoundBalance, BattleSoundsStandAboveTheMusic) {
    for (const char* music : {"snd_Music", "snd_Credits"}) {
        SCOPED_TRACE(music);
        EXPECT_LT(loudness::integratedLoop(played(music)), loudness("snd_Explosion") - 6.0);
        EXPECT_LT(loudness(music), loudness("snd_Lazer") - 2.0);  // its loudest moment too
    }
}

TEST_F(SoundBalance, EachMusicLoopKeepsItsBodyOnASmallSpeaker) {
    // A phone's or a laptop's speaker plays little under 300 Hz: through a 24 dB/octave cut
    // there, each loop keeps all but 2.5 dB of its energy; but it keeps a bass for bigger
    // speakers, which carries a dB or more.
    for (const char* music : {"snd_Music", "snd_Credits"}) {
        SCOPED_TRACE(music);
        const double loss = loudness::highpassLoss(played(music), 300, true);
        EXPECT_LE(loss, 2.5);
        EXPECT_GT(loss, 1.0);
    }
}

TEST_F(SoundBalance, ALaserKeepsItsOwnBandOverExplosionsStartedWithIt) {
    // Every laser ends in an explosion, so in a fight the two start together. Over the laser's
    // first 40 ms, in the octave round its first pitch, an explosion started with it (or four
    // in one frame, merged into one louder play) adds less than the laser has there itself:
    // under 3 dB. One explosion adds under 1.5 dB: the laser stands some 4 dB or more above it.
    const auto& laser = played("snd_Lazer");
    const auto& boom = played("snd_Explosion");
    const loudness::Band band = loudness::onsetBand(laser, 0.04);
    const double four = double(rt::sdl::SdlAudio::mergedVolume(4)) / rt::sdl::SdlAudio::kEffectVolume;
    ASSERT_GT(four, 1.2);  // four plays are heard louder than one
    EXPECT_LT(loudness::bandRise(laser, boom, 1.0, 0.04, band), 1.5);
    EXPECT_LT(loudness::bandRise(laser, boom, four, 0.04, band), 3.0);
    // Its onset lies in the bright band a laser should: between 1.5 and 6 kHz.
    EXPECT_GT(band.lo * std::sqrt(2.0), 1500.0);
    EXPECT_LT(band.hi / std::sqrt(2.0), 6000.0);
}

// The heaviest fights that skirmish traces bring (laser_in_a_fight.h: the most explosions in
// one frame, and groups of them staggered over the frames before a laser), played through the
// mixer's own merging, stacking and limiter as a player hears them. In every one, over the
// laser's first 40 ms and in the octave round its first pitch, the laser stands 3 dB or more
// over the explosions; and nothing clips.
TEST_F(SoundBalance, ALaserKeepsItsOwnBandOverTheHeaviestFightsAsTheMixerPlaysThem) {
    sdl_test::Env driver{"SDL_AUDIODRIVER", "dummy"};
    const rt::sdl::RenderedSound& laser = rendered("snd_Lazer");
    const rt::sdl::RenderedSound& boom = rendered("snd_Explosion");
    const loudness::Band band = laser_in_a_fight::laserBand(laser);
    for (const laser_in_a_fight::Fight& f : laser_in_a_fight::fights()) {
        SCOPED_TRACE(f.what);
        const laser_in_a_fight::Heard heard = laser_in_a_fight::hear(f, laser, boom, band);
        EXPECT_GE(heard.margin, 3.0);
        EXPECT_LT(heard.mixedPeak, 1.0f);
        EXPECT_LE(heard.limitedPeak, 0.891f);  // -1 dBFS
    }
}

// However the mixer holds crowds down, one explosion alone comes through it whole: at the
// loudness the order above is measured on, leading the other battle sounds by the order's
// own margins and under the phase chime.
TEST_F(SoundBalance, OneExplosionThroughTheMixerKeepsItsPlaceInTheOrder) {
    sdl_test::Env driver{"SDL_AUDIODRIVER", "dummy"};
    auto heardAlone = [&](const char* name) {
        const mixer_replay::Heard h = mixer_replay::replay({rendered(name)}, {{{name, 1}}});
        return loudness::momentaryMax(h.parts.at(name));
    };
    const double boom = heardAlone("snd_Explosion");
    EXPECT_NEAR(boom, loudness("snd_Explosion"), 0.05);
    EXPECT_GT(boom, heardAlone("snd_Lazer") + 2.0);
    EXPECT_GT(boom, heardAlone("snd_ShieldBreak") + 0.5);
    EXPECT_LT(boom, heardAlone("snd_NextRound"));
}

TEST_F(SoundBalance, TheExplosionsBodyIsWhereAPhonePlaysIt) {
    const auto& boom = played("snd_Explosion");
    EXPECT_LT(loudness::bandShare(boom, 0, 200), 0.2);
    EXPECT_GT(loudness::bandShare(boom, 300, 2000), 0.4);
}

TEST_F(SoundBalance, EveryOtherEffectLiesAbove300Hz) {
    for (const rt::sdl::SoundSpec& s : table_) {
        if (s.music || s.name == "snd_Explosion") continue;
        EXPECT_LT(loudness::bandShare(played(s.name), 0, 300), 0.1) << s.name;
    }
}

TEST_F(SoundBalance, BeepAndPhaseChimeStartOnDifferentNotes) {
    const int beep = loudness::nearestNote(loudness::startPitch(played("snd_Beep"), 0.04));
    const int chime = loudness::nearestNote(loudness::startPitch(played("snd_NextRound"), 0.04));
    EXPECT_GE(std::abs(beep - chime), 2) << "beep " << beep << ", chime " << chime << " (semitones from A4)";
}

TEST_F(SoundBalance, UiSoundsAreEachDistinct) {
    // Told apart by their first note (three semitones or more) or their length (a third or more).
    const char* const names[] = UI;
    for (const char* a : names) {
        for (const char* b : names) {
            if (std::string(a) >= b) continue;
            SCOPED_TRACE(std::string(a) + " and " + b);
            const int noteA = loudness::nearestNote(loudness::startPitch(played(a), 0.03));
            const int noteB = loudness::nearestNote(loudness::startPitch(played(b), 0.03));
            const double lengthA = double(played(a).size()), lengthB = double(played(b).size());
            EXPECT_TRUE(std::abs(noteA - noteB) >= 3 || std::max(lengthA, lengthB) >= 1.33 * std::min(lengthA, lengthB))
                << "notes " << noteA << " and " << noteB << ", lengths " << lengthA << " and " << lengthB;
        }
    }
}

TEST_F(SoundBalance, TheClickPeaksWellUnderTheLimiterYetIsHeardWithTheOtherUiSounds) {
    // The limiter leaves alone what stays under -6 dBFS; the click peaks 4 dB under that, room
    // for the menu music under it, so a press does not dip the music. It is the quietest UI
    // sound, but still within 6 LU of the others, so it is heard with them.
    const float click = loudness::peak(played("snd_Click"));
    EXPECT_LE(20 * std::log10(click), -10.0);
    EXPECT_LT(click + loudness::peak(played("snd_Music")), 0.5f);
    EXPECT_LE(loudness("snd_Click"), quietest({"snd_Select", "snd_Beep"}));
    EXPECT_GT(loudness("snd_Click"), loudest({"snd_Select", "snd_Beep"}) - 6.0);
}

TEST_F(SoundBalance, TheClickIsATransient) {
    const auto& click = played("snd_Click");
    const auto peakAt = std::max_element(click.begin(), click.end(),
                                         [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_LT(peakAt - click.begin(), static_cast<long>(0.002 * kRate));  // within 2 ms
    auto msLevel = [&](double ms) {
        const auto from = static_cast<std::size_t>(ms * kRate / 1000);
        double e = 0;
        for (std::size_t i = from; i < from + 44 && i < click.size(); ++i) e += double(click[i]) * click[i];
        return 10 * std::log10(e / 44 + 1e-20);
    };
    EXPECT_LT(msLevel(25), msLevel(0) - 10.0);  // and falls away at once
    EXPECT_LT(click.size(), static_cast<std::size_t>(0.1 * kRate));
}

TEST_F(SoundBalance, TheDoubleCannonLayersTogetherStayInsideTheLimitersQuietRange) {
    // Both start in one frame; together they still peak below half of full scale, where the
    // limiter leaves the mix alone.
    EXPECT_LT(loudness::peak(attackPickup()), 0.5f);
    EXPECT_GT(loudness::peak(attackPickup()), loudness::peak(played("snd_AttackPickup1")));
}

}  // namespace
