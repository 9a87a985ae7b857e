/*
 * Keeps one loaded sprite per key and returns it without a new load when asked again. A held
 * sprite is released when its key is unloaded, replaced or cleared with the rest.
 */
#include "game/Dlc/src/Feature/SpritesContentLoader.h"

namespace quillon {

Task<Sprite> SpritesContentLoader::LoadSprite(std::string key) {
    if (const auto loaded = loadedSprites_.find(key); loaded != loadedSprites_.end()) co_return loaded->second;
    const Sprite sprite = (co_await LoadAsset<Sprite>(key, false)).value_or(Sprite());
    Unload(key);  // Of two loads that overlap, one is enough to hold.
    co_return loadedSprites_[key] = sprite;
}

void SpritesContentLoader::Unload(const std::string& key) {
    // An unknown key extracts nothing, so the call then does nothing.
    if (const auto entry = loadedSprites_.extract(key)) content_->Release(entry.mapped());
}

void SpritesContentLoader::UnloadAll() {
    for (const auto& [key, sprite] : loadedSprites_) content_->Release(sprite);
    loadedSprites_.clear();
}

}  // namespace quillon
