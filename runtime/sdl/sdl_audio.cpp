#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "runtime/sdl/parallel.h"
#include "runtime/sdl/work_threads.h"
#include "runtime/synth/fader.h"
#include "runtime/synth/levels.h"
#include "runtime/synth/soft_limiter.h"
#include "runtime/synth/synth.h"

namespace rt::sdl {

namespace {
// The least number of channels; adopt() allocates more when the music takes up many.
constexpr int kChannels = 32;
constexpr std::size_t kRenderThreads = 8;
constexpr int kEffectGroup = 1;
constexpr float kLimitFrom = 0.5f;   // of full scale: below it the mix passes untouched
constexpr float kCeiling = 0.89f;    // -1 dBFS
constexpr float kLimitRelease = 0.15f;
constexpr float kRate = float(synth::kSampleRate);

// The mixer calls this as it plays the channel. Four bytes make one stereo frame of two 16-bit
// samples, so 4096 bytes are 1024 frames.
void fadeEffect(int, void* stream, int bytes, void* fader) {
    static_cast<synth::Fader*>(fader)->process(static_cast<std::int16_t*>(stream), std::size_t(bytes) / 4);
}
void limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<synth::SoftLimiter*>(limiter)->process(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 4);
}
}  // namespace

// What the mixer knows of each channel beyond SDL_mixer: its fade, whether a stop is fading
// it out, and when it started.
struct SdlAudio::Channel {
    synth::Fader fader;
    bool stopping = false;
    long startFrame = 0;
};

namespace {
std::vector<float> render(const SoundSpec& s) {
    return s.music ? synth::renderMusic(s.text, s.path) : synth::renderEffect(s.text, s.path);
}

// The music loops take longest: they go first, and the effects fill the other threads.
std::vector<std::size_t> renderOrder(const std::vector<SoundSpec>& sounds) {
    std::vector<std::size_t> order(sounds.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so the listed order holds within each half: effect, music, effect, music gives 1, 3,
    // 0, 2.
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return sounds[i].music; });
    return order;
}
}  // namespace

std::vector<RenderedSound> renderSounds(const std::vector<SoundSpec>& sounds) {
    std::vector<RenderedSound> out(sounds.size());
    std::vector<std::exception_ptr> failed(sounds.size());
    const std::vector<std::size_t> order = renderOrder(sounds);
    // Each call writes only the elements of its own index, so `out` and `failed` need no lock, and
    // the results come back in the order of `sounds` whatever the order of rendering.
    parallelFor(sounds.size(), [&](std::size_t k) {
        const std::size_t i = order[k];
        try {
            out[i] = {sounds[i].name, sounds[i].music, render(sounds[i])};
        } catch (...) {
            failed[i] = std::current_exception();  // a worker thread must not throw
        }
    });
    // All sounds have been tried by now; of several failures, the first in the list is thrown.
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
    return out;
}

int SdlAudio::mergedVolume(int plays) {
    if (plays <= 1) return kEffectVolume;
    const double louder = kEffectVolume * std::min(kMergedMost, 1.0 + 0.3 * std::log2(double(plays)));
    return std::min(MIX_MAX_VOLUME, int(std::lround(louder)));
}

// Multiplies the gains a sample meets on its way: load()'s scaling, the channel volume as a share
// of the mixer's maximum, and the make-up gain given to the limiter. Fades, merged plays and the
// limiting itself are not counted.
double SdlAudio::playedGain(bool music) {
    return kSampleGain * (music ? kMusicVolume : kEffectVolume) / double(MIX_MAX_VOLUME) * kMakeup;
}

synth::SoftLimiter SdlAudio::makeLimiter() { return {kMakeup, kLimitFrom, kCeiling, kLimitRelease, kRate}; }

SdlAudio::SdlAudio(const std::vector<SoundSpec>& sounds) {
    openDevice();
    std::vector<RenderedSound> names;
    // Adopted with empty samples, each sound gets its name, its channels and the same index as in
    // `sounds`; the chunk follows once it is rendered.
    for (const SoundSpec& s : sounds) names.push_back({s.name, s.music, {}});
    adopt(std::move(names));
    if (!open_) return;
    std::vector<WorkThreads::Job> jobs;
    for (std::size_t i : renderOrder(sounds)) {
        Sound& s = *sounds_[i];
        // The worker's job and ready() both go through this Once. The spec is captured by copy
        // because the caller's list may be gone when the job runs, while `s` lives on the heap,
        // owned by sounds_.
        s.rendered = std::make_unique<Once>([&s, spec = sounds[i]] { load(s, render(spec)); });
        jobs.push_back([&s] { return s.rendered->run(); });
    }
    work_ = std::make_unique<WorkThreads>(std::move(jobs), kRenderThreads);
}

SdlAudio::SdlAudio(std::vector<RenderedSound> sounds) {
    openDevice();
    adopt(std::move(sounds));
}

SdlAudio::~SdlAudio() {
    work_.reset();  // the sounds under way are finished first
    if (!open_) return;
    Mix_HaltChannel(-1);  // also takes every fade off its channel
    // The mixer holds a bare pointer to limiter_, so it must let go before the members are
    // destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& s : sounds_)
        if (s->chunk) Mix_FreeChunk(s->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
    // Left to itself SDL settles on the first driver that starts, even one with no device
    // behind it, and then ALSA prints its own lines about the missing sound card. So unless
    // SDL_AUDIODRIVER names one, the drivers are tried in SDL's order, and one that lists no
    // output device is passed over unopened. sndio plays through ALSA's cards here, so it
    // goes with ALSA; disk and dummy are never chosen unless asked for.
    std::vector<std::string> drivers;
    const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (asked && *asked) {
        // An empty name leaves the hint as it is, so SDL follows what was asked for.
        drivers.push_back("");
    } else {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
        std::erase_if(drivers, [](const std::string& d) { return d == "disk" || d == "dummy"; });
    }
    std::string reasons;  // each driver's, in the order tried
    auto because = [&](const std::string& driver, const std::string& why) {
        if (!reasons.empty()) reasons += "; ";
        // A reason that already begins with the driver's name is not given it twice, while "no
        // output device" from alsa becomes "alsa: no output device".
        const bool named = driver.empty() || SDL_strncasecmp(why.c_str(), driver.c_str(), driver.size()) == 0;
        reasons += named ? why : driver + ": " + why;
    };
    bool alsaHasNone = false;
    for (const std::string& driver : drivers) {
        if (driver == "sndio" && alsaHasNone) continue;
        // The hint picks the driver for this one start and is reset right after it, so it does not
        // linger for later ones.
        if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (started != 0) {
            because(driver, SDL_GetError());
            continue;
        }
        // Only a count of exactly 0 passes a driver over. SDL returns -1 when it cannot list the
        // devices, and then opening one is still tried.
        if (!driver.empty() && SDL_GetNumAudioDevices(0) == 0) {
            because(driver, "no output device");
            alsaHasNone = alsaHasNone || driver == "alsa";
        } else if (Mix_OpenAudioDevice(synth::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            because(driver, Mix_GetError());
        } else {
            open_ = true;
            return true;
        }
        // This driver started but could not be used, so it is shut down before the next is tried.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (reasons.empty()) reasons = "SDL has no audio driver";
    std::cerr << "zeppik: no audio device (" << reasons << "); running without sound\n";
    return false;
}

// Needs openDevice() to have run, since open_ decides whether samples are loaded and channels set
// up. The names are kept even without a device, so find() still tells known sounds from unknown
// ones.
void SdlAudio::adopt(std::vector<RenderedSound> sounds) {
    // The sounds, the fades and the limiter are all 16-bit stereo at the synthesizer's rate.
    int rate = 0, sides = 0;
    Uint16 format = 0;
    if (open_ && (Mix_QuerySpec(&rate, &format, &sides) == 0 || rate != synth::kSampleRate ||
                  format != AUDIO_S16SYS || sides != 2)) {
        std::cerr << "zeppik: the audio device plays " << rate << " Hz, " << sides << " channels, format 0x"
                  << std::hex << format << std::dec << ", not 44100 Hz 16-bit stereo; running without sound\n";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
    for (RenderedSound& r : sounds) {
        auto s = std::make_unique<Sound>();
        s->name = std::move(r.name);
        s->music = r.music;
        if (s->music) {
            // Each piece of music owns two neighbouring channels, so it can start again on one
            // while it fades out on the other.
            s->channel = musicChannels_;
            musicChannels_ += 2;
        }
        if (open_) load(*s, r.samples);
        sounds_.push_back(std::move(s));
    }
    if (!open_) return;
    // Leaves the effects at least 8 channels: 2 pieces of music take channels 0 to 3 of 32, while
    // 13 take 26 and raise the total to 34.
    const int channels = std::max(kChannels, musicChannels_ + 8);
    Mix_AllocateChannels(channels);
    Mix_ReserveChannels(musicChannels_);
    // start() looks for effect channels in this group alone, which keeps effects off the music's
    // channels.
    Mix_GroupChannels(musicChannels_, channels - 1, kEffectGroup);
    for (int ch = 0; ch < channels; ++ch) channels_.push_back(std::make_unique<Channel>());
    limiter_ = std::make_unique<synth::SoftLimiter>(makeLimiter());
    Mix_SetPostMix(limitMix, limiter_.get());
}

void SdlAudio::load(Sound& s, const std::vector<float>& samples) {
    if (samples.empty()) return;
    s.pcm.resize(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = std::clamp(double(samples[i]), -1.0, 1.0) * kSampleGain * 32767.0;
        s.pcm[2 * i] = s.pcm[2 * i + 1] = short(std::lround(v));
    }
    s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()), Uint32(s.pcm.size() * sizeof(short)));
    if (!s.music)
        s.left = synth::loudnessLeft(samples, synth::kSampleRate / rt::kFramesPerSecond,
                                     std::size_t(kLeftWindow * synth::kSampleRate));
}

void SdlAudio::finishRendering() {
    if (work_) work_->finish();
}

// A sound without a Once was loaded in adopt() and has nothing to wait for.
bool SdlAudio::rendered(const Sound& s) { return !s.rendered || s.rendered->done(); }

bool SdlAudio::ready(Sound& s) {
    if (!open_) return false;
    // The chunk is read only after run() has returned, and a rendering fault is thrown here to
    // whoever called play() or loop().
    if (s.rendered)
        if (const std::string& fault = s.rendered->run(); !fault.empty()) throw std::runtime_error(fault);
    return s.chunk != nullptr;
}

void SdlAudio::checkRendering() const {
    if (!work_) return;
    if (std::string fault = work_->fault(); !fault.empty()) throw std::runtime_error(fault);
}

SdlAudio::Sound& SdlAudio::find(std::string_view name) {
    return const_cast<Sound&>(std::as_const(*this).find(name));
}

const SdlAudio::Sound& SdlAudio::find(std::string_view name) const {
    for (const auto& s : sounds_)
        if (s->name == name) return *s;
    throw std::logic_error("unknown sound '" + std::string(name) + "': it is not in assets/sounds/sounds.txt");
}

bool SdlAudio::playingOn(int channel, const Sound& s) const {
    // rendered() is asked before the chunk is touched, as a worker may still be filling it in.
    // Mix_GetChunk can still name the last chunk after it has ended, so Mix_Playing is needed too.
    return channel >= 0 && rendered(s) && s.chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == s.chunk;
}

bool SdlAudio::liveOn(int channel, const Sound& s) const {
    // A sound counts as gone from the moment its fade-out begins, though it can still be heard.
    return playingOn(channel, s) && !channels_[std::size_t(channel)]->stopping;
}

// Of the music's pair, a quiet one, else the one that has been fading out longer.
int SdlAudio::freeMusicChannel(const Sound& s) const {
    const int a = s.channel, b = s.channel + 1;
    if (!Mix_Playing(a)) return a;
    if (!Mix_Playing(b)) return b;
    return channels_[std::size_t(a)]->startFrame <= channels_[std::size_t(b)]->startFrame ? a : b;
}

// The volume and the fade are set before the sound starts, so no loud first moment slips out.
int SdlAudio::start(Sound& s, int volume, int loops) {
    int channel = s.music ? freeMusicChannel(s) : Mix_GroupAvailable(kEffectGroup);
    // With every effect channel busy, the effect that has played longest is cut off.
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel < 0) return -1;
    // The channel has to be idle before the new fade is registered, because SDL_mixer drops a
    // channel's effects when its sound ends.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);  // the last fade, even if that sound never started
    Channel& c = *channels_[std::size_t(channel)];
    c.stopping = false;
    c.startFrame = frame_;
    c.fader.reset(s.music);
    if (s.music) c.fader.fadeTo(1.0f, kMusicFadeIn, kRate);
    // The mixer keeps this pointer while the sound plays; each Channel is held by unique_ptr, so
    // its fader does not move.
    Mix_RegisterEffect(channel, fadeEffect, nullptr, &c.fader);
    Mix_Volume(channel, volume);
    return Mix_PlayChannel(channel, s.chunk, loops);
}

// Each copy weighs its volume squared times how loud it still is; the newest keeps its
// volume, and the older ones are turned down alike to share what is left under the cap.
void SdlAudio::makeRoom(const Sound& s, int newest) {
    auto weight = [&](int channel) {
        const auto age = std::size_t(frame_ - channels_[std::size_t(channel)]->startFrame);
        const double volume = Mix_Volume(channel, -1);
        return age < s.left.size() ? volume * volume * s.left[age] : 0.0;
    };
    std::vector<int> older;
    double olderWeight = 0;
    for (int ch = 0; ch < int(channels_.size()); ++ch) {
        if (ch == newest || !liveOn(ch, s) || weight(ch) <= 0) continue;
        older.push_back(ch);
        olderWeight += weight(ch);
    }
    const double cap = kStackMost * kEffectVolume;
    const double room = std::max(0.0, cap * cap - weight(newest));
    if (olderWeight <= room) return;
    const double scale = std::sqrt(room / olderWeight);
    for (const int ch : older) Mix_Volume(ch, int(Mix_Volume(ch, -1) * scale));  // rounded down, under the cap
}

void SdlAudio::fadeOut(int channel, float seconds) {
    Channel& c = *channels_[std::size_t(channel)];
    // Only marks the channel and sets the fade going; endFrame() halts it once the fader is
    // silent.
    c.stopping = true;
    c.fader.fadeTo(0.0f, seconds, kRate);
}

void SdlAudio::play(std::string_view sound) {
    Sound& s = find(sound);
    // Three plays in one frame leave pending at 3, and endFrame() makes them one start at the
    // volume for three.
    if (ready(s)) ++s.pending;
}

void SdlAudio::loop(std::string_view sound) {
    Sound& s = find(sound);
    if (!ready(s)) return;
    if (s.music) {
        // Live on either channel, the music simply goes on. If it is fading out, it is not live,
        // so it starts afresh beside its own fade.
        if (!liveOn(s.channel, s) && !liveOn(s.channel + 1, s)) start(s, kMusicVolume, -1);
        return;
    }
    // Here s.channel is where the effect loops; liveOn() turns down -1, so a failed start is tried
    // again at the next call.
    if (!liveOn(s.channel, s)) s.channel = start(s, kEffectVolume, -1);
}

void SdlAudio::stop(std::string_view sound) {
    Sound& s = find(sound);
    if (!open_ || !rendered(s) || !s.chunk) return;  // one not rendered yet is not playing
    // A play() earlier in the same frame is called off as well.
    s.pending = 0;
    // An effect can sound on several channels at once, so all are searched.
    for (int ch = 0; ch < int(channels_.size()); ++ch)
        if (liveOn(ch, s)) fadeOut(ch, s.music ? kMusicFadeOut : kEffectFadeOut);
    if (!s.music) s.channel = -1;
}

void SdlAudio::endFrame() {
    if (!open_) return;
    for (int ch = 0; ch < int(channels_.size()); ++ch) {
        Channel& c = *channels_[std::size_t(ch)];
        if (c.stopping && c.fader.silent()) {
            Mix_HaltChannel(ch);
            c.stopping = false;
        }
    }
    for (auto& s : sounds_) {
        if (s->pending == 0) continue;
        if (s->music) {
            start(*s, kMusicVolume, 0);
        } else if (liveOn(s->lastChannel, *s) &&
                   frame_ - channels_[std::size_t(s->lastChannel)]->startFrame <= kMergeFrames) {
            // A repeat soon after the last start: the running sound grows a little louder.
            s->merged += s->pending;
            Mix_Volume(s->lastChannel, mergedVolume(s->merged));
            makeRoom(*s, s->lastChannel);
        } else {
            s->lastChannel = start(*s, mergedVolume(s->pending), 0);
            s->merged = s->pending;
            if (s->lastChannel >= 0) makeRoom(*s, s->lastChannel);
        }
        s->pending = 0;
    }
    ++frame_;
}

int SdlAudio::channelsPlaying(std::string_view sound) const { return int(voices(sound).size()); }

int SdlAudio::channelsFadingOut(std::string_view sound) const {
    const Sound& s = find(sound);
    int n = 0;
    // Playing but not live means that a stop is fading it out.
    for (int ch = 0; open_ && ch < int(channels_.size()); ++ch) n += playingOn(ch, s) && !liveOn(ch, s);
    return n;
}

int SdlAudio::loudestVolume(std::string_view sound) const {
    int loudest = 0;
    for (const Voice& v : voices(sound)) loudest = std::max(loudest, v.volume);
    return loudest;
}

// Gives the start frame and volume of each live channel; those fading out are left out, and so
// channelsPlaying() and loudestVolume() pass over them too. A volume of -1 makes Mix_Volume report
// without changing it.
std::vector<SdlAudio::Voice> SdlAudio::voices(std::string_view sound) const {
    const Sound& s = find(sound);
    std::vector<Voice> out;
    for (int ch = 0; open_ && ch < int(channels_.size()); ++ch)
        if (liveOn(ch, s)) out.push_back({channels_[std::size_t(ch)]->startFrame, Mix_Volume(ch, -1)});
    return out;
}

}  // namespace rt::sdl
