/*
 * Plays a clip as at most one voice of the device, held in sound_ from Play until Stop. Changes of
 * volume, pause or group reach the device only while that voice is held; a volume set earlier is
 * used by the next Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

namespace quillon {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Inject(std::shared_ptr<IAudioDevice> device) {
    // A device given in the options takes precedence.
    if (!options_.device) options_.device = std::move(device);
}

void AudioSource::Awake() {
    if (options_.group) groupChanged_ = options_.group->OnChanged.Subscribe(this, &AudioSource::ApplyGroup);
}

void AudioSource::SetVolume(float volume) {
    options_.volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

void AudioSource::Play() {
    // The old voice must be stopped before sound_ is replaced, or nothing could stop it later.
    Stop();
    if (!options_.clip || !IsRunning()) return;
    if (!options_.device) throw std::logic_error("The audio source of " + options_.clip->Name() + " has no device");
    sound_ = Sound{options_.device->Play(options_.clip, CurrentVolume(), options_.loop)};
    // The volume went along with Play, but the group's pitch has to be set separately.
    if (options_.group) ApplyGroup();
}

void AudioSource::Stop() {
    if (sound_) options_.device->Stop(sound_->voice);
    sound_.reset();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    // The voice stays held after its clip has ended, so the device is asked too.
    return sound_ && !sound_->paused && options_.device->IsActive(sound_->voice);
}

void AudioSource::SetPaused(bool paused) {
    if (!sound_) return;
    sound_->paused = paused;
    options_.device->SetPaused(sound_->voice, paused);
}

void AudioSource::ApplyVolume() {
    if (sound_) options_.device->SetVolume(sound_->voice, CurrentVolume());
}

void AudioSource::ApplyGroup() {
    ApplyVolume();
    if (sound_) options_.device->SetPitch(sound_->voice, options_.group->GetPitch());
}

float AudioSource::CurrentVolume() const {
    // A group at 20 decibels has a gain of 10, so a volume of 0.5 gives 5, held to 1.
    return std::clamp(options_.volume * (options_.group ? options_.group->Gain() : 1.0F), 0.0F, 1.0F);
}

}  // namespace quillon
