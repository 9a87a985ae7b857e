#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace quillon {

/// Loads assets, and keeps them by key until all are released.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// Nothing when there is no such asset, or the token was cancelled meanwhile.
    template <class T>
    Task<std::optional<T>> LoadAssetAsync(std::string assetKey, CancellationToken token = {}) {
        return AssetAs<T>(LoadAssetAsync(typeid(T), std::move(assetKey), std::move(token)));
    }
    virtual Task<Asset> LoadAssetAsync(std::type_index type, std::string assetKey, CancellationToken token) = 0;

    virtual void ReleaseAllLoadedAssets() = 0;
};

}  // namespace quillon
