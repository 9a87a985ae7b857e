/*
 * Turns requests for sound and music into plain data that a test reads back: sound names pile up
 * in call order, while for music just the latest name is kept, and an empty name means that none
 * is on.
 */
#pragma once

#include <string>
#include <vector>

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"

namespace quillon {

/// Plays nothing, and notes what it was asked to.
class FakeAudioManager final : public IAudioManager {
public:
    void PlaySound(const std::string& clipName, float) override { sounds.push_back(clipName); }
    void PlaySound(const AudioClipPtr& clip, float volume) override { PlaySound(clip->Name(), volume); }
    void PlayMusic(const std::string& clipName, float, Seconds) override { music = clipName; }
    void PlayMusic(const AudioClipPtr& clip, float, Seconds) override { music = clip->Name(); }
    void PauseMusic(Seconds) override {}
    void StopMusic(Seconds) override { music.clear(); }
    // Pausing leaves the name in place, so this succeeds after a pause and fails after a stop or
    // before any music.
    bool TryContinueMusic(float, Seconds) override { return !music.empty(); }
    void SetMusicVolume(float, Seconds) override {}
    void SetMusicPitch(float, bool) override {}
    bool IsMusicOn() const override { return musicOn; }
    void SetMusicOn(bool on) override { musicOn = on; }
    bool IsSoundSfxOn() const override { return soundOn; }
    void SetSoundSfxOn(bool on) override { soundOn = on; }

    std::vector<std::string> sounds;
    std::string music;
    bool musicOn = false;
    bool soundOn = false;
};

}  // namespace quillon
