#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/IDownloadableContent.h"

namespace quillon {

/// One downloadable asset, which it holds from the end of its load until it is released.
class AssetReference : public TaskOwner {
public:
    enum class Status { NotLoaded, Loading, Succeeded, Failed };

    explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}

    const std::string& Guid() const { return guid_; }
    Status GetStatus() const { return status_; }
    /// Empty unless a load has succeeded.
    const Asset& GetAsset() const { return asset_; }

    /// A load that is running or has succeeded is shared; one that has failed is tried again.
    ContentOperation Load(std::shared_ptr<IDownloadableContent> content, std::type_index type);
    /// Does nothing when no asset is held.
    void ReleaseAsset();

private:
    Task<Asset> Hold(Task<Asset> load);

    std::string guid_;
    Status status_ = Status::NotLoaded;
    std::shared_ptr<IDownloadableContent> content_;
    std::optional<ContentOperation> operation_;
    Asset asset_;
};

}  // namespace quillon
