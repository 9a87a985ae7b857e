/*
 * Loads clips by path and keeps each one that loads, so a later request for the same path is
 * answered from the map.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/assets/Resources.h"
#include "game/AudioModule/src/Infrastructure/IAudioResourceLoader.h"

namespace quillon {

class AudioResourceLoader final : public IAudioResourceLoader {
public:
    explicit AudioResourceLoader(std::shared_ptr<Resources> resources) : resources_(std::move(resources)) {}

    AudioClipPtr LoadAudioClip(const std::string& path) override;
    void ReleaseAllLoadedAssets() override { loadedAudioClips_.clear(); }

private:
    std::shared_ptr<Resources> resources_;
    // A failed load leaves no entry here, so a missing path is looked up and logged again at each
    // request.
    std::map<std::string, AudioClipPtr> loadedAudioClips_;
};

}  // namespace quillon
