/*
 * Lets several callers share one load of an asset, with a status that decides whether `Load` joins
 * or starts anew and whether there is anything to release.
 */
#include "game/Configurations/src/Infrastructure/Rows/AssetReference.h"

#include <utility>

namespace quillon {

ContentOperation AssetReference::Load(std::shared_ptr<IDownloadableContent> content, std::type_index type) {
    if (operation_ && status_ != Status::Failed) return *operation_;

    content_ = std::move(content);
    const ContentOperation load = content_->StartLoad(type, guid_);
    return operation_.emplace(ContentOperation{.task = Hold(load.task), .status = load.status});
}

void AssetReference::ReleaseAsset() {
    if (status_ != Status::Succeeded) return;
    // With the operation dropped, the next `Load` starts afresh, and a second release stops at the
    // check above.
    status_ = Status::NotLoaded;
    operation_.reset();
    content_->Release(std::exchange(asset_, {}));
}

Task<Asset> AssetReference::Hold(Task<Asset> load) {
    status_ = Status::Loading;
    try {
        asset_ = co_await load;
    } catch (...) {
        status_ = Status::Failed;
        throw;
    }
    status_ = Status::Succeeded;
    co_return asset_;
}

}  // namespace quillon
