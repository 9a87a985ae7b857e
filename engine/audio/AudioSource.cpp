#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

namespace quillon {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Inject(std::shared_ptr<IAudioDevice> device) {
    if (!options_.device) options_.device = std::move(device);
}

void AudioSource::Awake() {
    if (options_.group) groupChanged_ = options_.group->OnChanged.Subscribe(this, &AudioSource::ApplyGroup);
}

void AudioSource::SetVolume(float volume) {
    options_.volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    options_.mute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    for (const Sound& sound : sounds_) {
        if (!sound.oneShot) options_.device->Stop(sound.voice);
    }
    Begin(options_.clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    Begin(std::move(clip), volumeScale, true);
}

void AudioSource::Stop() {
    for (const Sound& sound : sounds_) options_.device->Stop(sound.voice);
    sounds_.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        sounds_, [this](const Sound& sound) { return !sound.paused && options_.device->IsActive(sound.voice); });
}

void AudioSource::Begin(AudioClipPtr clip, float scale, bool oneShot) {
    if (!clip || !IsRunning()) return;
    if (!options_.device) throw std::logic_error("The audio source of " + clip->Name() + " has no device");
    std::erase_if(sounds_, [this](const Sound& sound) { return !options_.device->IsActive(sound.voice); });
    const Voice voice = options_.device->Play(std::move(clip), VolumeAt(scale), options_.loop && !oneShot);
    sounds_.push_back({voice, scale, oneShot});
    if (options_.group) ApplyGroup();
}

void AudioSource::SetPaused(bool paused) {
    for (Sound& sound : sounds_) {
        sound.paused = paused;
        options_.device->SetPaused(sound.voice, paused);
    }
}

void AudioSource::ApplyVolume() {
    for (const Sound& sound : sounds_) options_.device->SetVolume(sound.voice, VolumeAt(sound.scale));
}

void AudioSource::ApplyGroup() {
    ApplyVolume();
    for (const Sound& sound : sounds_) options_.device->SetPitch(sound.voice, options_.group->GetPitch());
}

float AudioSource::VolumeAt(float scale) const {
    if (options_.group) scale *= options_.group->Gain();
    return options_.mute ? 0 : std::clamp(options_.volume * scale, 0.0F, 1.0F);
}

}  // namespace quillon
