#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace quillon {

/// The built-in clips by their resource paths.
class IAudioResourceLoader {
public:
    virtual ~IAudioResourceLoader() = default;

    /// Null, with an error logged, when the clip is missing or damaged.
    virtual AudioClipPtr LoadAudioClip(const std::string& path) = 0;
    /// Forgets the clips. Those that are playing go on.
    virtual void ReleaseAllLoadedAssets() = 0;
};

}  // namespace quillon
