/*
 * Offers the built-in resources through the asset provider interface, where nothing has to be
 * downloaded or released by hand.
 */
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/IAssetProvider.h"

namespace quillon {

/// Provides the built-in resources.
class ResourcesAssetProvider final : public IAssetProvider, public TaskOwner {
public:
    explicit ResourcesAssetProvider(std::shared_ptr<Resources> resources) : resources_(std::move(resources)) {}

    using IAssetProvider::ProvideAsset;
    // Ignores the token, so cancelling it does not cut the load short.
    Task<Asset> ProvideAsset(std::type_index type, std::string assetKey, CancellationToken token) override;
    // True for every key, even one that no resource has.
    Task<bool> IsAssetLoaded(std::string assetKey, CancellationToken token) override;

    /// A resource is freed with its last holder.
    void ReleaseAsset(const Asset&) override {}

private:
    std::shared_ptr<Resources> resources_;
};

}  // namespace quillon
