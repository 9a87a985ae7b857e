/*
 * Plays sound effects on a pool of sources that grows as needed, and music on two sources that
 * take turns, so that one can fade out while the other fades in. Playback and settings go through
 * Initialize, which builds the shared audio node at first use, so there is no separate setup step.
 * The overloads that take a name only load the clip and pass it on.
 */
#include "game/AudioModule/src/Feature/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"

namespace quillon {
namespace {

constexpr float PitchStep = 0.4F;
constexpr float PitchSteps = 3;
constexpr float InactiveDecibels = -30;

ValueTween<float> FadeVolume(const Handle<AudioSource>& source, float to, Seconds duration) {
    // The lambdas copy the handle, so they do not depend on the caller's reference, which may be
    // to a member that changes.
    auto fade = tween::Value([source] { return source->Volume(); },
                             [source](float volume) { source->SetVolume(volume); }, to, duration);
    fade.SetOwner(*source);
    return fade;
}

}  // namespace

void AudioManager::PlaySound(const std::string& clipName, float volume) {
    PlaySound(clipName.empty() ? nullptr : audioResourceLoader_->LoadAudioClip(clipName), volume);
}

void AudioManager::PlaySound(const AudioClipPtr& clip, float volume) {
    Initialize();
    if (!clip) return;
    const auto idle = std::ranges::find_if(audioSources_, [](const auto& source) { return !source->IsPlaying(); });
    // A new source is added only when the others are busy: with three playing, a fourth sound gets
    // a fourth source.
    AudioSource& source = idle == audioSources_.end() ? AddAudioSource() : **idle;
    // A muted sound still plays, at volume 0, so SetSoundSfxOn can make the rest of it heard.
    source.SetVolume(isSoundOn_ ? volume : 0);
    source.SetClip(clip);
    source.Play();
}

void AudioManager::PlayMusic(const std::string& clipName, float volume, Seconds crossfadeDuration) {
    PlayMusic(audioResourceLoader_->LoadAudioClip(clipName), volume, crossfadeDuration);
}

void AudioManager::PlayMusic(const AudioClipPtr& clip, float volume, Seconds crossfadeDuration) {
    Initialize();
    if (!clip) return;
    // Copied before the switch, since the fade and the final Stop need the old source. Initialize
    // starts on source 1, so the first track plays on source 2.
    const auto previous = currentMusicAudioSource_;
    const auto& first = audioResources_->MusicAudioSource1();
    currentMusicAudioSource_ = previous == first ? audioResources_->MusicAudioSource2() : first;

    Sequence(*audioResources_)
        .Append(FadeVolume(previous, 0, crossfadeDuration))
        .Join(FadeVolume(currentMusicAudioSource_, volume, crossfadeDuration).From(0))
        .OnComplete([previous] { previous->Stop(); });
    currentMusicAudioSource_->SetClip(clip);
    currentMusicAudioSource_->Play();
}

bool AudioManager::TryContinueMusic(float volume, Seconds crossfadeDuration) {
    Initialize();
    // Without a clip there is nothing to resume, and false tells the caller so.
    if (!currentMusicAudioSource_->Clip()) return false;
    FadeVolume(currentMusicAudioSource_, volume, crossfadeDuration).From(0);
    currentMusicAudioSource_->UnPause();
    return true;
}

void AudioManager::SetMusicVolume(float volume, Seconds crossfadeDuration) {
    Initialize();
    FadeVolume(audioResources_->MusicAudioSource1(), volume, crossfadeDuration);
    FadeVolume(audioResources_->MusicAudioSource2(), volume, crossfadeDuration);
}

void AudioManager::SetMusicPitch(float progress, bool isGameActive) {
    Initialize();
    // Progress 0.5 gives trunc(1.5) = 1 step and a speed of 1.4; from 0 to 1 the speed goes
    // through 1, 1.4, 1.8 and 2.2. Tone is the inverse, about 0.71 for 1.4.
    const float pitch = 1 + PitchStep * std::trunc(std::clamp(progress, 0.0F, 1.0F) * PitchSteps);
    audioResources_->MusicMixerGroup().Set(
        {.pitch = {.speed = pitch, .tone = 1 / pitch}, .volume = isGameActive ? 0 : InactiveDecibels});
}

void AudioManager::SetMusicOn(bool on) {
    Initialize();
    isMusicOn_ = on;
    on ? currentMusicAudioSource_->UnPause() : currentMusicAudioSource_->Pause();
}

void AudioManager::SetSoundSfxOn(bool on) {
    Initialize();
    isSoundOn_ = on;
    for (const auto& source : audioSources_) source->SetVolume(on ? 1 : 0);
}

void AudioManager::Initialize() {
    if (audioResources_) return;
    audioResources_ = container_.Resolve<TemplateLibrary>()
                          ->Find<AudioResources>(AudioResources::TemplateKey)
                          .Instantiate(container_.Resolve<Scene>()->Root(), &container_);
    audioResources_->GetNode().KeepAcrossScenes();
    currentMusicAudioSource_ = audioResources_->MusicAudioSource1();
    // Sources live on the node just created, so those left from an earlier one are dropped before
    // a new one is added.
    audioSources_.clear();
    AddAudioSource();
}

AudioSource& AudioManager::AddAudioSource() {
    const AudioSource::Options options{.device = container_.Resolve<IAudioDevice>(), .volume = isSoundOn_ ? 1.0F : 0};
    return *audioSources_.emplace_back(audioResources_->GetNode().Add<AudioSource>(options));
}

// The callbacks capture this, so the tween is also tied to the manager through weak_from_this,
// which needs a shared_ptr to own the manager. The member function passed as then is called on the
// current source when the fade completes.
void AudioManager::FadeMusicOut(Seconds duration, void (AudioSource::*then)()) {
    Initialize();
    tween::Value([this] { return currentMusicAudioSource_->Volume(); },
                 [this](float volume) { currentMusicAudioSource_->SetVolume(volume); }, 0, duration)
        .SetOwner(*audioResources_)
        .SetOwner(weak_from_this())
        .OnComplete([this, then] { (*currentMusicAudioSource_.*then)(); });
}

}  // namespace quillon
