#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The built-in sounds: the key "Audio/tap" is the file `Audio/tap.wav` among the resources.
class SoundLibrary {
public:
    explicit SoundLibrary(Path resources) : resources_(std::move(resources)) {}

    /// Reads the clip anew. Null when there is none; a damaged one throws.
    AudioClipPtr Load(std::string_view key) const;

private:
    Path resources_;
};

}  // namespace quillon
