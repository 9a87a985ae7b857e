#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/core/Clock.h"

namespace quillon {

/// Plays by a clock and makes no sound. It remembers what would have been heard.
class SilentAudioDevice final : public IAudioDevice {
public:
    struct Sound {
        std::string clip;
        /// The latest.
        float volume = 1;
        bool loop = false;
        Pitch pitch;

        bool operator==(const Sound&) const = default;
    };

    explicit SilentAudioDevice(std::shared_ptr<const IClock> clock) : clock_(std::move(clock)) {}

    Voice Play(AudioClipPtr clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPitch(Voice voice, Pitch pitch) override;
    bool IsActive(Voice voice) const override;

    /// What is running now and not paused, oldest first.
    std::vector<Sound> Playing() const;
    /// Everything that was ever started, oldest first.
    std::vector<Sound> Played() const;

private:
    struct Entry {
        Sound sound;
        /// On the monotonic clock.
        Seconds end;
        std::optional<Seconds> pausedAt;
    };

    bool IsActive(const Entry& entry) const;
    Entry* FindActive(Voice voice);

    std::shared_ptr<const IClock> clock_;
    /// Voice N is entry N - 1.
    std::vector<Entry> entries_;
};

}  // namespace quillon
