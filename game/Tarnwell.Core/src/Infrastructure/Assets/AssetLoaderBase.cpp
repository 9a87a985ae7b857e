/*
 * Caches assets by key over a provider and gives them back together on request. Whatever is not
 * kept in the cache is released at once.
 */
#include "game/Tarnwell.Core/src/Infrastructure/Assets/AssetLoaderBase.h"

namespace quillon {

AssetLoaderBase::AssetLoaderBase(std::shared_ptr<IAssetProvider> assetProvider)
    : assetProvider_(std::move(assetProvider)) {}

Task<Asset> AssetLoaderBase::LoadAssetAsync(std::type_index type, std::string assetKey, CancellationToken token) {
    // The key alone decides: the type plays no part in the lookup.
    if (const auto loaded = loadedAssets_.find(assetKey); loaded != loadedAssets_.end()) co_return loaded->second;

    const Asset asset = co_await assetProvider_->ProvideAsset(type, assetKey, token);
    // A load cancelled during the wait leaves no cache entry, so a later request asks again.
    if (token.IsCancelled()) {
        Release(asset);
        co_return Asset();
    }
    // Of two loads that overlapped, the first is kept.
    const auto [stored, isFirst] = loadedAssets_.try_emplace(assetKey, asset);
    if (!isFirst) Release(asset);
    co_return stored->second;
}

void AssetLoaderBase::ReleaseAllLoadedAssets() {
    // The map is emptied before the first release, so no released asset can be found in it.
    for (const auto& [key, asset] : std::exchange(loadedAssets_, {})) Release(asset);
}

void AssetLoaderBase::Release(const Asset& asset) {
    if (asset.has_value()) assetProvider_->ReleaseAsset(asset);
}

}  // namespace quillon
