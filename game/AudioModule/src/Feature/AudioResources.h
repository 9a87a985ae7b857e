#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace quillon {

/// What the game's sound comes out of. The sources of the effects are added to its node as they are needed.
class AudioResources final : public Component {
public:
    static constexpr auto TemplateKey = "AudioResources";

    struct Parts {
        std::shared_ptr<AudioMixerGroup> musicMixerGroup;
        Handle<AudioSource> musicAudioSource1;
        Handle<AudioSource> musicAudioSource2;
    };

    explicit AudioResources(Parts parts) : parts_(std::move(parts)) {}

    AudioMixerGroup& MusicMixerGroup() const { return *parts_.musicMixerGroup; }
    const Handle<AudioSource>& MusicAudioSource1() const { return parts_.musicAudioSource1; }
    const Handle<AudioSource>& MusicAudioSource2() const { return parts_.musicAudioSource2; }

private:
    Parts parts_;
};

Handle<AudioResources> BuildAudioResources(Node& root);

}  // namespace quillon
