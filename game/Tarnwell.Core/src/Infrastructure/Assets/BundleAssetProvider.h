/*
 * Adapts downloadable content to the asset provider interface. Loads and size queries go straight
 * to the content, and an asset counts as loaded when no bytes are left to fetch.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/IDownloadableContent.h"
#include "engine/tasks/Combinators.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/IAssetProvider.h"

namespace quillon {

/// Provides downloadable content.
class BundleAssetProvider final : public IAssetProvider, public TaskOwner {
public:
    explicit BundleAssetProvider(std::shared_ptr<IDownloadableContent> content) : content_(std::move(content)) {}

    using IAssetProvider::ProvideAsset;
    // The content does not get the token; cancellation acts only on the task wrapped around the
    // load.
    Task<Asset> ProvideAsset(std::type_index type, std::string assetKey, CancellationToken token) override {
        return WithCancellation(content_->LoadAsync(type, std::move(assetKey)), token);
    }

    Task<bool> IsAssetLoaded(std::string assetKey, CancellationToken token) override {
        // A size of 0 gives true; a single byte left to fetch gives false.
        co_return co_await WithCancellation(GetDownloadSize(assetKey), token) == 0;
    }

    void ReleaseAsset(const Asset& loadedAsset) override { content_->Release(loadedAsset); }

    /// The bytes still to download for this key.
    Task<std::int64_t> GetDownloadSize(std::string assetKey) {
        return content_->GetDownloadSizeAsync(std::move(assetKey));
    }

private:
    std::shared_ptr<IDownloadableContent> content_;
};

}  // namespace quillon
