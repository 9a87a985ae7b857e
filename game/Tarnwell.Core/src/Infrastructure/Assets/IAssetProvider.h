#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace quillon {

/// A source of assets by key.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    template <class T>
    Task<std::optional<T>> ProvideAsset(std::string assetKey, CancellationToken token = {}) {
        return AssetAs<T>(ProvideAsset(typeid(T), std::move(assetKey), std::move(token)));
    }
    virtual Task<Asset> ProvideAsset(std::type_index type, std::string assetKey, CancellationToken token) = 0;

    /// Whether providing it needs no download.
    virtual Task<bool> IsAssetLoaded(std::string assetKey, CancellationToken token) = 0;
    virtual void ReleaseAsset(const Asset& loadedAsset) = 0;
};

}  // namespace quillon
