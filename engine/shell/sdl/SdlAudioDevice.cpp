#include "engine/shell/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace quillon {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Left to itself, ALSA prints a screenful of errors on a machine that simply has no sound card.
void HushAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed, so a clip made at this rate never needs resampling on the game's thread.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_.joinable()) opener_.join();
    if (state_ != State::Open) return;
    samples_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice SdlAudioDevice::Play(AudioClipPtr clip, float volume, bool loop) {
    const std::scoped_lock lock(mutex_);
    ForgetEnded();
    const Voice voice{++voiceCount_};
    Sound& sound = sounds_[voice] = {std::move(clip), volume, loop};
    if (state_ == State::Open) Begin(sound);
    if (state_ == State::Closed) {
        state_ = State::Opening;
        opener_ = std::thread(&SdlAudioDevice::Open, this);
    }
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    const std::scoped_lock lock(mutex_);
    const auto entry = sounds_.extract(voice);
    if (entry && entry.mapped().channel >= 0) Mix_HaltChannel(entry.mapped().channel);
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    const std::scoped_lock lock(mutex_);
    if (!sounds_.contains(voice)) return;
    Sound& sound = sounds_.at(voice);
    sound.paused = paused;
    if (sound.channel >= 0) (paused ? Mix_Pause : Mix_Resume)(sound.channel);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const std::scoped_lock lock(mutex_);
    if (!sounds_.contains(voice)) return;
    Sound& sound = sounds_.at(voice);
    sound.volume = volume;
    if (sound.channel >= 0) Mix_Volume(sound.channel, MixerVolume(volume));
}

bool SdlAudioDevice::IsActive(Voice voice) const {
    const std::scoped_lock lock(mutex_);
    return sounds_.contains(voice) && IsActive(sounds_.at(voice));
}

void SdlAudioDevice::Open() {
    HushAlsa();
    bool open = OpenMixer();
    if (!open) {
        log::Info("There is no sound device, so the game is silent: {}", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open = OpenMixer();
    }
    if (!open) log::Warning("Sound could not be started: {}", SDL_GetError());

    const std::scoped_lock lock(mutex_);
    state_ = open ? State::Open : State::Failed;
    if (open) {
        for (auto& [voice, sound] : sounds_) Begin(sound);
    }
    SDL_TLSCleanup();  // SDL tidies up only after the threads that it made itself
}

void SdlAudioDevice::Begin(Sound& sound) {
    Mix_Chunk* samples = SamplesOf(sound.clip);
    if (!samples) return;
    const int channel = FreeChannel();
    Mix_Volume(channel, MixerVolume(sound.volume));
    sound.channel = Mix_PlayChannel(channel, samples, sound.loop ? -1 : 0);
    if (sound.paused) Mix_Pause(channel);
}

Mix_Chunk* SdlAudioDevice::SamplesOf(const AudioClipPtr& clip) {
    const auto [entry, added] = samples_.try_emplace(clip);
    if (added) {
        SDL_RWops* wav = SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size()));
        entry->second.reset(Mix_LoadWAV_RW(wav, SDL_TRUE), Mix_FreeChunk);
        if (!entry->second) log::Error("The sound {} cannot be played: {}", clip->Name(), Mix_GetError());
    }
    return entry->second.get();
}

// A channel stays with its voice until that is forgotten, so an ended voice never acts on another's sound.
int SdlAudioDevice::FreeChannel() const {
    int channel = 0;
    while (std::ranges::any_of(sounds_, [&](const auto& entry) { return entry.second.channel == channel; })) ++channel;
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
}

bool SdlAudioDevice::IsActive(const Sound& sound) const {
    return sound.channel >= 0 ? Mix_Playing(sound.channel) != 0 : state_ == State::Opening;
}

void SdlAudioDevice::ForgetEnded() {
    std::erase_if(sounds_, [this](const auto& entry) { return !IsActive(entry.second); });
    std::erase_if(samples_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace quillon
