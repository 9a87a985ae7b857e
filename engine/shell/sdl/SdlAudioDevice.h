#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/IAudioDevice.h"

struct Mix_Chunk;

namespace quillon {

/// The machine's sound, a mixer channel to a voice; where there is none, the dummy driver.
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
    bool IsActive(Voice voice) const override;

private:
    enum class State { Closed, Opening, Open, Failed };

    struct Sound {
        AudioClipPtr clip;
        float volume;
        bool loop;
        bool paused = false;
        /// Negative until it has begun.
        int channel = -1;
    };

    void Open();
    void Begin(Sound& sound);
    Mix_Chunk* SamplesOf(const AudioClipPtr& clip);
    int FreeChannel() const;
    bool IsActive(const Sound& sound) const;
    void ForgetEnded();

    /// Guards all below against the opening thread.
    mutable std::mutex mutex_;
    State state_ = State::Closed;
    std::uint64_t voiceCount_ = 0;
    std::map<Voice, Sound> sounds_;
    /// Each living clip that has been played, in the device's own format.
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> samples_;
    std::thread opener_;
};

}  // namespace quillon
