#include "game/AudioModule/src/Feature/AudioResourceLoader.h"

#include "engine/core/Log.h"

namespace quillon {

AudioClipPtr AudioResourceLoader::LoadAudioClip(const std::string& path) {
    if (const auto loaded = loadedAudioClips_.find(path); loaded != loadedAudioClips_.end()) return loaded->second;
    try {
        if (const auto clip = resources_->Load<AudioClipPtr>(path)) return loadedAudioClips_[path] = *clip;
        log::Error("AudioClip not found at path: {}", path);
    } catch (const std::runtime_error&) {
        log::Exception();  // A damaged sound must not stop the tap or the move that plays it.
    }
    return nullptr;
}

}  // namespace quillon
