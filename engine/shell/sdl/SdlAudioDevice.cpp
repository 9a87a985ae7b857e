/*
 * Mixes the playing voices into the buffers that SDL's audio callback hands over. The first Play
 * starts a thread that opens the device; from then on SDL calls Mix on a thread of its own, while
 * the public methods change the same playheads under one mutex. Voices asked for before the device
 * is open wait in the map, and are dropped if not even the dummy driver opens.
 */
#include "engine/shell/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace quillon {
namespace {

constexpr int SampleRate = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms of sound for each callback.
constexpr int BufferFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Left to itself, ALSA prints a screenful of errors on a machine that simply has no sound card.
void HushAlsa() {
    // Looked up at run time, so this code does not need ALSA to be installed; without the library
    // or the function, nothing happens.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

/// Bends a sum of many voices into range, where cutting it off would crackle.
float SoftLimit(float sample) {
    // Up to 0.7 a sample passes unchanged. Above that, tanh squeezes the excess into the remaining
    // 0.3, with no jump or kink at the knee: a sum of 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    constexpr float Knee = 0.7F;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    // The opener writes device_ without the lock, so it is joined before the field is read.
    // Closing the device ends the callbacks, which use the mutex and the voices and so must stop
    // before those are destroyed.
    if (opener_.joinable()) opener_.join();
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

template <class Change>
void SdlAudioDevice::With(Voice voice, Change change) {
    // A voice that is no longer in the map is passed over silently.
    const std::scoped_lock lock(mutex_);
    if (const auto found = voices_.find(voice); found != voices_.end()) change(found->second);
}

Voice SdlAudioDevice::Play(AudioClipPtr clip, float volume, bool loop) {
    // The thread stays joinable until the destructor joins it, so the device is opened just once,
    // even if that fails.
    if (!opener_.joinable()) opener_ = std::thread(&SdlAudioDevice::Open, this);

    const std::scoped_lock lock(mutex_);
    // Here, so that the mixing thread never has to free a clip.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.IsOver(); });
    // Numbers are not reused, so an old Voice cannot reach a newer sound. After a failed opening a
    // number is still given, but IsActive answers false for it.
    const Voice voice{++voiceCount_};
    if (!failed_) voices_.try_emplace(voice, std::move(clip), volume, loop);
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    With(voice, [](Playhead& playhead) { playhead.Stop(); });
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    With(voice, [=](Playhead& playhead) { playhead.SetPaused(paused); });
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    With(voice, [=](Playhead& playhead) { playhead.SetVolume(volume); });
}

void SdlAudioDevice::SetPitch(Voice voice, Pitch pitch) {
    With(voice, [=](Playhead& playhead) { playhead.SetPitch(pitch); });
}

bool SdlAudioDevice::IsActive(Voice voice) const {
    const std::scoped_lock lock(mutex_);
    return voices_.contains(voice) && voices_.at(voice).IsActive();
}

void SdlAudioDevice::Open() {
    HushAlsa();
    if (!TryOpen()) {
        log::Info("There is no sound device, so the game is silent: {}", SDL_GetError());
        // At normal priority, an SDL_AUDIODRIVER in the environment would win over this hint. The
        // dummy driver goes on calling Mix, unheard.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen()) {
            log::Warning("Sound could not be started: {}", SDL_GetError());
            // The flag and the clearing share one lock, so a Play in between cannot leave behind a
            // voice that would never be mixed.
            const std::scoped_lock lock(mutex_);
            failed_ = true;
            voices_.clear();
        }
    }
    SDL_TLSCleanup();  // SDL tidies up only after the threads that it made itself
}

bool SdlAudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const auto mix = [](void* self, Uint8* bytes, int size) {
        // SDL counts in bytes: 1024 stereo frames of floats are 8192 bytes, a span of 2048
        // samples.
        static_cast<SdlAudioDevice*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = mix,
                               .userdata = this};
    // The last 0 allows no change of format, so SDL converts for the hardware and Mix can rely on
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        // Without this the subsystem would stay started, and a second attempt would not pick up
        // the new driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    {
        const std::scoped_lock lock(mutex_);
        for (auto& [voice, playhead] : voices_) playhead.AddTo(stereo, SampleRate);
    }
    std::ranges::transform(stereo, stereo.begin(), SoftLimit);
}

}  // namespace quillon
