#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/IDownloadableContent.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"
#include "game/Configurations/src/Infrastructure/Rows/AssetReference.h"
#include "game/Dlc/src/Infrastructure/IContentLoader.h"

namespace quillon {

/// What all loaders do: load, report the progress, and log where an asset comes from.
class BaseContentLoader : public virtual IContentLoader, public TaskOwner {
public:
    /// "REMOTE" while there is something to download, and otherwise "CACHED".
    static std::string_view GetBundleStatus(std::int64_t bundleSize) { return bundleSize > 0 ? "REMOTE" : "CACHED"; }

protected:
    using Reference = std::shared_ptr<AssetReference>;

    explicit BaseContentLoader(std::shared_ptr<IDownloadableContent> content) : content_(std::move(content)) {}

    /// Nothing when the download failed; any other failure throws. A release comes a second after the load.
    template <class T>
    Task<std::optional<T>> LoadAsset(std::string assetKey, bool isReleaseAfterLoading) {
        return AssetAs<T>(UnlessDownloadFails(StartLoad(typeid(T), assetKey, isReleaseAfterLoading)));
    }

    /// The reference holds the asset. Every failure throws.
    template <class T>
    Task<std::optional<T>> LoadAsset(const Reference& assetReference) {
        return AssetAs<T>(StartLoad(typeid(T), assetReference, false));
    }

    /// The template as one of that view. Throws when it builds another.
    template <class View>
    Task<Template<View>> LoadComponent(std::string assetKey, bool isReleaseAfterLoading) {
        return ViewOf<View>(StartLoad(typeid(Template<Node>), assetKey, isReleaseAfterLoading), assetKey);
    }

    template <class View>
    Task<Template<View>> LoadComponent(const Reference& assetReference, bool isReleaseAfterLoading) {
        const auto load = StartLoad(typeid(Template<Node>), assetReference, isReleaseAfterLoading);
        GetAssetInfo(assetReference).Detach();
        return ViewOf<View>(load, assetReference->Guid());
    }

    /// These only log, and never fail.
    Task<> GetAssetInfo(std::string assetKey);
    Task<> GetAssetInfo(Reference assetReference);

    /// The bytes that are still to be downloaded.
    Task<std::int64_t> GetBundleSize(std::string assetId) { return content_->GetDownloadSizeAsync(std::move(assetId)); }
    /// The address of the asset's file. Empty when it has none, or that cannot be found out.
    Task<std::string> GetResourceLocation(std::string addressKey);

    std::shared_ptr<IDownloadableContent> content_;

private:
    Task<Asset> StartLoad(std::type_index type, const std::string& assetKey, bool isReleaseAfterLoading);
    Task<Asset> StartLoad(std::type_index type, const Reference& assetReference, bool isReleaseAfterLoading);
    static Task<Asset> UnlessDownloadFails(Task<Asset> load);
    /// `release` may be empty.
    Task<> TrackProgressOfTheOperation(ContentOperation loadOperation, std::string assetsId,
                                       std::function<void()> release);

    template <class View>
    Task<Template<View>> ViewOf(Task<Asset> load, std::string key) {
        co_await load;
        try {
            co_return std::any_cast<Template<View>>(co_await content_->LoadAsync(typeid(Template<View>), key));
        } catch (const ContentError&) {
            throw ContentError("The template \"" + key + "\" lacks the component " + TypeName<View>());
        }
    }
};

}  // namespace quillon
