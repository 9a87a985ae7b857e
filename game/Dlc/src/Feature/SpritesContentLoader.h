/*
 * Declares a sprite loader that owns what it has loaded, up to its own destruction.
 */
#pragma once

#include <map>

#include "game/Dlc/src/Infrastructure/BaseContentLoader.h"
#include "game/Dlc/src/Infrastructure/ISpritesContentLoader.h"

namespace quillon {

class SpritesContentLoader final : public ISpritesContentLoader, public BaseContentLoader {
public:
    explicit SpritesContentLoader(std::shared_ptr<IDownloadableContent> content)
        : BaseContentLoader(std::move(content)) {}
    // Runs before the base is destroyed, so content_ is still there to take the sprites back.
    ~SpritesContentLoader() override { UnloadAll(); }

    Task<Sprite> LoadSprite(std::string key) override;
    void Unload(const std::string& key) override;
    void UnloadAll() override;

private:
    std::map<std::string, Sprite> loadedSprites_;
};

}  // namespace quillon
