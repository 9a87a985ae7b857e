/*
 * Declares a base for asset loaders that own what they have loaded until ReleaseAllLoadedAssets is
 * called. Derived classes construct it with a provider.
 */
#pragma once

#include <map>
#include <memory>

#include "game/Tarnwell.Core/src/Infrastructure/Assets/IAssetLoader.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/IAssetProvider.h"

namespace quillon {

/// Asks its provider once for each key, and remembers a miss too.
class AssetLoaderBase : public IAssetLoader, public TaskOwner {
public:
    using IAssetLoader::LoadAssetAsync;
    Task<Asset> LoadAssetAsync(std::type_index type, std::string assetKey, CancellationToken token) override;
    void ReleaseAllLoadedAssets() override;

protected:
    explicit AssetLoaderBase(std::shared_ptr<IAssetProvider> assetProvider);

    // Empty assets are stored as well, marking keys that gave nothing.
    std::map<std::string, Asset> loadedAssets_;

private:
    // Does nothing for an empty asset, so remembered misses do not reach the provider.
    void Release(const Asset& asset);

    std::shared_ptr<IAssetProvider> assetProvider_;
};

}  // namespace quillon
