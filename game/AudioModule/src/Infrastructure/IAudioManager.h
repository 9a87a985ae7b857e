#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace quillon {

/// Sound effects and music. A clip's name is a path of `AudioParams`; volumes run from 0 to 1.
class IAudioManager {
public:
    static constexpr float UsualMusicVolume = 0.85F;

    virtual ~IAudioManager() = default;

    virtual void PlaySound(const std::string& clipName, float volume = 1) = 0;
    virtual void PlaySound(const AudioClipPtr& clip, float volume = 1) = 0;

    /// Cross-fades to the clip, whether or not the music is switched on.
    virtual void PlayMusic(const std::string& clipName, float volume = UsualMusicVolume,
                           Seconds crossfadeDuration = 1s) = 0;
    virtual void PlayMusic(const AudioClipPtr& clip, float volume = UsualMusicVolume,
                           Seconds crossfadeDuration = 1s) = 0;
    virtual void PauseMusic(Seconds crossfadeDuration = 1s) = 0;
    virtual void StopMusic(Seconds crossfadeDuration = 1s) = 0;
    /// False when there is no music to go on with.
    virtual bool TryContinueMusic(float volume = UsualMusicVolume, Seconds crossfadeDuration = 1s) = 0;
    virtual void SetMusicVolume(float volume, Seconds crossfadeDuration = 1s) = 0;
    /// Speeds the music up at each third of `progress`, and turns it down while the game is not active.
    virtual void SetMusicPitch(float progress, bool isGameActive) = 0;

    // Both switches are off until they are set.
    virtual bool IsMusicOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual bool IsSoundSfxOn() const = 0;
    virtual void SetSoundSfxOn(bool on) = 0;
};

}  // namespace quillon
