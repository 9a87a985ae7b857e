/*
 * Loads built-in resources by type and key, and logs an error for most kinds that are not found.
 */
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ResourcesAssetProvider.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"

namespace quillon {

Task<Asset> ResourcesAssetProvider::ProvideAsset(std::type_index type, std::string assetKey, CancellationToken) {
    const Asset asset = co_await resources_->LoadAsync(type, assetKey);
    // A missing `Template<Node>` is returned empty without an error. Any other type is logged and
    // then returned empty too.
    if (!asset.has_value() && type != typeid(Template<Node>)) {
        log::Error("Can't found asset {} \n No built-in {} has this key", assetKey, TypeName(type));
    }
    co_return asset;
}

Task<bool> ResourcesAssetProvider::IsAssetLoaded(std::string, CancellationToken) {
    co_return true;
}

}  // namespace quillon
