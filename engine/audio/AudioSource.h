#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace quillon {

/// Plays one clip at a time. It is silent unless it is running, and what it plays stops when it is switched off or
/// dies.
class AudioSource final : public Component {
public:
    struct Options {
        /// Without one, the source takes that of the container which instantiates its template.
        std::shared_ptr<IAudioDevice> device;
        AudioClipPtr clip;
        float volume = 1;
        bool loop = false;
        /// Optional.
        std::shared_ptr<AudioMixerGroup> group;
    };

    AudioSource() = default;
    explicit AudioSource(Options options) : options_(std::move(options)) {}
    ~AudioSource() override;

    void Inject(std::shared_ptr<IAudioDevice> device);
    const Options& CurrentOptions() const { return options_; }

    /// These two count from the next `Play`.
    void SetClip(AudioClipPtr clip) { options_.clip = std::move(clip); }
    void SetLoop(bool loop) { options_.loop = loop; }
    const AudioClipPtr& Clip() const { return options_.clip; }

    /// From 0 to 1. It also changes what is playing.
    void SetVolume(float volume);
    float Volume() const { return options_.volume; }

    /// Plays the clip from its beginning, in place of what was playing.
    void Play();
    void Stop();
    void Pause();
    /// Goes on with what was paused. What was stopped stays so.
    void UnPause();

    /// The clip is running, audible or not, and not paused.
    bool IsPlaying() const;

private:
    struct Sound {
        Voice voice;
        bool paused = false;
    };

    void Awake() override;
    void OnDisable() override { Stop(); }

    void SetPaused(bool paused);
    void ApplyVolume();
    void ApplyGroup();
    float CurrentVolume() const;

    Options options_;
    std::optional<Sound> sound_;
    Subscription groupChanged_;
};

}  // namespace quillon
