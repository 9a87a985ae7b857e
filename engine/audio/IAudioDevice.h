#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pitch.h"

namespace quillon {

/// One playing of a clip. A number is never used twice, so a voice that has ended is safe to pass.
enum class Voice : std::uint64_t { None };

/// Mixes any number of voices. Game code plays through an `AudioSource`.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Volumes are from 0 to 1.
    virtual Voice Play(AudioClipPtr clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPitch(Voice voice, Pitch pitch) = 0;

    /// It has neither run out nor been stopped; it may be paused.
    virtual bool IsActive(Voice voice) const = 0;
};

}  // namespace quillon
