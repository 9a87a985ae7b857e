#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "game/Dlc/src/Infrastructure/IContentLoader.h"

namespace quillon {

class ISpritesContentLoader : public virtual IContentLoader {
public:
    /// An empty sprite when the download failed. That too is remembered until the key is unloaded.
    virtual Task<Sprite> LoadSprite(std::string key) = 0;
    virtual void Unload(const std::string& key) = 0;
};

}  // namespace quillon
