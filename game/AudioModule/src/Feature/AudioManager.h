/*
 * Keeps the state behind the game's sound: two switches, the current music source and a list of
 * sources. Clips asked for by path come from the injected loader, while the overloads that take a
 * clip need no lookup. Pausing and stopping the music share one fade and differ only in what is
 * done to the source.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/AudioModule/src/Feature/AudioResources.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/AudioModule/src/Infrastructure/IAudioResourceLoader.h"

namespace quillon {

/// Plays effects on a growing pool of sources, and music on two that take turns. It makes them at its first use.
class AudioManager final : public IAudioManager, public std::enable_shared_from_this<AudioManager> {
public:
    AudioManager(std::shared_ptr<IAudioResourceLoader> audioResourceLoader, Container& container)
        : audioResourceLoader_(std::move(audioResourceLoader)), container_(container) {}

    void PlaySound(const std::string& clipName, float volume) override;
    void PlaySound(const AudioClipPtr& clip, float volume) override;

    void PlayMusic(const std::string& clipName, float volume, Seconds crossfadeDuration) override;
    void PlayMusic(const AudioClipPtr& clip, float volume, Seconds crossfadeDuration) override;
    // The last step travels as a member pointer. Pause leaves music that TryContinueMusic can take
    // up again, which is why it is kept apart from Stop.
    void PauseMusic(Seconds crossfadeDuration) override { FadeMusicOut(crossfadeDuration, &AudioSource::Pause); }
    void StopMusic(Seconds crossfadeDuration) override { FadeMusicOut(crossfadeDuration, &AudioSource::Stop); }
    bool TryContinueMusic(float volume, Seconds crossfadeDuration) override;
    void SetMusicVolume(float volume, Seconds crossfadeDuration) override;
    void SetMusicPitch(float progress, bool isGameActive) override;

    bool IsMusicOn() const override { return isMusicOn_; }
    void SetMusicOn(bool on) override;
    bool IsSoundSfxOn() const override { return isSoundOn_; }
    void SetSoundSfxOn(bool on) override;

private:
    void Initialize();
    AudioSource& AddAudioSource();
    /// Follows whichever source is current, also when that changes on the way.
    void FadeMusicOut(Seconds duration, void (AudioSource::*then)());

    std::shared_ptr<IAudioResourceLoader> audioResourceLoader_;
    // Held by reference, so the container must outlive the manager.
    Container& container_;
    Handle<AudioResources> audioResources_;
    Handle<AudioSource> currentMusicAudioSource_;
    std::vector<Handle<AudioSource>> audioSources_;
    // While this is false an effect still starts, at volume 0, so switching on in the middle of a
    // clip makes the rest of it heard.
    bool isSoundOn_ = false;
    bool isMusicOn_ = false;
};

}  // namespace quillon
