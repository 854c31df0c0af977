#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "runtime/synth/synth.h"

namespace rt::sdl {

namespace {
constexpr int kChannels = 32;
constexpr int kEffectGroup = 1;
// The synthesizer already leaves headroom in its levels; the mixer volumes add the rest.
constexpr double kSampleGain = 1.0;
}  // namespace

std::vector<RenderedSound> renderSounds(const std::vector<SoundSpec>& sounds) {
    std::vector<RenderedSound> out;
    out.reserve(sounds.size());
    for (const SoundSpec& s : sounds)
        out.push_back({s.name, s.music,
                       s.music ? synth::renderMusic(s.text, s.path) : synth::renderEffect(s.text, s.path)});
    return out;
}

int SdlAudio::mergedVolume(int plays) {
    if (plays <= 1) return kEffectVolume;
    const double louder = kEffectVolume * (1.0 + 0.3 * std::log2(double(plays)));
    return std::min(MIX_MAX_VOLUME, int(std::lround(louder)));
}

SdlAudio::SdlAudio(const std::vector<SoundSpec>& sounds) {
    if (openDevice()) {
        adopt(renderSounds(sounds));
        return;
    }
    std::vector<RenderedSound> names;
    for (const SoundSpec& s : sounds) names.push_back({s.name, s.music, {}});
    adopt(std::move(names));
}

SdlAudio::SdlAudio(std::vector<RenderedSound> sounds) {
    openDevice();
    adopt(std::move(sounds));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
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
        drivers.push_back("");
    } else {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
        std::erase_if(drivers, [](const std::string& d) { return d == "disk" || d == "dummy"; });
    }
    std::string reasons;  // each driver's, in the order tried
    auto because = [&](const std::string& driver, const std::string& why) {
        if (!reasons.empty()) reasons += "; ";
        const bool named = driver.empty() || SDL_strncasecmp(why.c_str(), driver.c_str(), driver.size()) == 0;
        reasons += named ? why : driver + ": " + why;
    };
    bool alsaHasNone = false;
    for (const std::string& driver : drivers) {
        if (driver == "sndio" && alsaHasNone) continue;
        if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (started != 0) {
            because(driver, SDL_GetError());
            continue;
        }
        if (!driver.empty() && SDL_GetNumAudioDevices(0) == 0) {
            because(driver, "no output device");
            alsaHasNone = alsaHasNone || driver == "alsa";
        } else if (Mix_OpenAudioDevice(synth::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            because(driver, Mix_GetError());
        } else {
            open_ = true;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (reasons.empty()) reasons = "SDL has no audio driver";
    std::cerr << "zeppik: no audio device (" << reasons << "); running without sound\n";
    return false;
}

void SdlAudio::adopt(std::vector<RenderedSound> sounds) {
    for (RenderedSound& r : sounds) {
        auto s = std::make_unique<Sound>();
        s->name = std::move(r.name);
        s->music = r.music;
        if (s->music) s->channel = musicChannels_++;
        if (open_ && !r.samples.empty()) {
            s->pcm.resize(r.samples.size() * 2);
            for (std::size_t i = 0; i < r.samples.size(); ++i) {
                const double v = std::clamp(double(r.samples[i]), -1.0, 1.0) * kSampleGain * 32767.0;
                s->pcm[2 * i] = s->pcm[2 * i + 1] = short(std::lround(v));
            }
            s->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s->pcm.data()),
                                         Uint32(s->pcm.size() * sizeof(short)));
        }
        sounds_.push_back(std::move(s));
    }
    if (!open_) return;
    Mix_AllocateChannels(std::max(kChannels, musicChannels_ + 8));
    Mix_ReserveChannels(musicChannels_);
    Mix_GroupChannels(musicChannels_, Mix_AllocateChannels(-1) - 1, kEffectGroup);
}

SdlAudio::Sound* SdlAudio::find(std::string_view name) {
    for (auto& s : sounds_)
        if (s->name == name) return s.get();
    if (unknown_.insert(std::string(name)).second)
        std::cerr << "zeppik: unknown sound " << name << '\n';
    return nullptr;
}

const SdlAudio::Sound* SdlAudio::find(std::string_view name) const {
    for (const auto& s : sounds_)
        if (s->name == name) return s.get();
    return nullptr;
}

bool SdlAudio::playingOn(int channel, const Sound& s) const {
    return channel >= 0 && s.chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == s.chunk;
}

// The volume is set before the sound starts, so no loud first moment slips out.
int SdlAudio::start(Sound& s, int volume, int loops) {
    int channel = s.music ? s.channel : Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel < 0) return -1;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, volume);
    return Mix_PlayChannel(channel, s.chunk, loops);
}

void SdlAudio::play(std::string_view sound) {
    if (Sound* s = find(sound); s && open_ && s->chunk) ++s->pending;
}

void SdlAudio::loop(std::string_view sound) {
    Sound* s = find(sound);
    if (!s || !open_ || !s->chunk || playingOn(s->channel, *s)) return;
    const int channel = start(*s, s->music ? kMusicVolume : kEffectVolume, -1);
    if (!s->music) s->channel = channel;
}

void SdlAudio::stop(std::string_view sound) {
    Sound* s = find(sound);
    if (!s || !open_ || !s->chunk) return;
    s->pending = 0;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (playingOn(ch, *s)) Mix_HaltChannel(ch);
    if (!s->music) s->channel = -1;
}

void SdlAudio::endFrame() {
    for (auto& s : sounds_) {
        if (s->pending == 0) continue;
        start(*s, s->music ? kMusicVolume : mergedVolume(s->pending), 0);
        s->pending = 0;
    }
}

int SdlAudio::channelsPlaying(std::string_view sound) const {
    const Sound* s = find(sound);
    if (!s || !open_) return 0;
    int n = 0;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch) n += playingOn(ch, *s) ? 1 : 0;
    return n;
}

int SdlAudio::loudestVolume(std::string_view sound) const {
    const Sound* s = find(sound);
    if (!s || !open_) return 0;
    int loudest = 0;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (playingOn(ch, *s)) loudest = std::max(loudest, Mix_Volume(ch, -1));
    return loudest;
}

}  // namespace rt::sdl
