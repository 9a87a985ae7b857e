/*
 * Turns a key into a path below the resources folder and builds a new clip from that file's bytes.
 */
#include "engine/audio/SoundLibrary.h"

#include <fmt/format.h>

#include "engine/storage/DiskFileSystem.h"

namespace quillon {

AudioClipPtr SoundLibrary::Load(std::string_view key) const {
    const auto wav = DiskFileSystem().Read(fmt::format("{}/{}.wav", resources_.string(), key));
    return wav ? std::make_shared<AudioClip>(std::string(key), *wav) : nullptr;
}

}  // namespace quillon
