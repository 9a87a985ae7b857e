#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/Playhead.h"

namespace quillon {

/// The machine's sound; where there is none, the dummy driver.
///
/// Opening a sound device can take long, so it is done on a thread of its own when the first voice starts; voices
/// begin once it is open. There is one at a time, and it must die before SDL quits.
class SdlAudioDevice final : public IAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;

    Voice Play(AudioClipPtr clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPitch(Voice voice, Pitch pitch) override;
    bool IsActive(Voice voice) const override;

private:
    void Open();
    bool TryOpen();
    void Mix(std::span<float> stereo);
    template <class Change>
    void With(Voice voice, Change change);

    std::thread opener_;
    /// Set by the opener; 0 when there is none.
    std::uint32_t device_ = 0;

    /// Guards all below against the opening and the mixing thread.
    mutable std::mutex mutex_;
    bool failed_ = false;
    std::uint64_t voiceCount_ = 0;
    std::map<Voice, Playhead> voices_;
};

}  // namespace quillon
