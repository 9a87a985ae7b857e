/*
 * Builds the two looping music sources on the given node and hands them, with their mixer group,
 * to one AudioResources component.
 */
#include "game/AudioModule/src/Feature/AudioResources.h"

namespace quillon {

Handle<AudioResources> BuildAudioResources(Node& root) {
    // Both sources get the same group, so a change to it reaches the old and the new music during
    // a cross-fade.
    const AudioSource::Options music{.loop = true, .group = std::make_shared<AudioMixerGroup>()};
    return root.Add<AudioResources>(AudioResources::Parts{.musicMixerGroup = music.group,
                                                          .musicAudioSource1 = root.Add<AudioSource>(music),
                                                          .musicAudioSource2 = root.Add<AudioSource>(music)});
}

}  // namespace quillon
