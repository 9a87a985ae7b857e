#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <typeindex>

#include "engine/assets/ContentOperation.h"
#include "engine/core/Event.h"
#include "game/Configurations/src/Infrastructure/Rows/DlcResourceLink.h"

namespace quillon {

class IDownloadableContent;

inline constexpr std::string_view ContentLogTag = "[Content] ";

/// The side of a row that loads the assets of its `DlcResourceLink` fields. Each stays loaded until it is unloaded.
class ConfiguredItemWithAddressableResource : public TaskOwner {
public:
    virtual ~ConfiguredItemWithAddressableResource() = default;

    /// The field's name and the screen's.
    Event<std::string, std::string> OnAddressableLoadingRequested;
    /// The screen's name.
    Event<std::string> OnAddressableLoadingStarted;
    /// The link's key and the fraction loaded, each time that has grown by more than a tenth.
    Event<std::string, float> OnAddressableLoadingProgressUpdated;
    /// The link's key, the bytes downloaded and the bytes in all.
    Event<std::string, std::int64_t, std::int64_t> OnAddressableLoadingSizeProgressUpdated;
    /// The link's key and the load's final status.
    Event<std::string, std::string> OnAddressableLoadingEnded;
    /// The bundle's name, the seconds that it took and its size in bytes; only for one that had to be downloaded.
    Event<std::string, float, float> OnAddressableAssetBundleLoaded;

    void LoadFrom(std::shared_ptr<IDownloadableContent> content) { content_ = std::move(content); }

    /// Ends at once when the asset is loaded already. Fails when the content cannot be had.
    template <class T>
    Task<std::optional<T>> LoadAsset(DlcResourceLink link, std::string screenName, std::string fieldName) {
        return AssetAs<T>(LoadAsset(typeid(T), std::move(link), std::move(screenName), std::move(fieldName)));
    }

    /// Of the link field with that name; with no name, of them all.
    void UnloadResources(std::string_view fieldName = {}) const;
    static void UnloadResource(const DlcResourceLink& link);

private:
    struct BundleInfo {
        std::string location;
        std::int64_t size = 0;
    };

    virtual const std::string& RowId() const = 0;
    virtual std::map<std::string_view, const DlcResourceLink*> LinksByField() const = 0;

    Task<Asset> LoadAsset(std::type_index type, DlcResourceLink link, std::string screenName, std::string fieldName);
    Task<> Fetch(std::type_index type, DlcResourceLink link, std::string screenName);
    Task<> ReportProgress(std::string key, ContentOperation load);
    Task<BundleInfo> GetBundleInfo(DlcResourceLink link);
    Task<std::string> GetResourceLocation(DlcResourceLink link);
    Task<> LogAssetBundleLoaded(std::string assetName, Task<BundleInfo> bundleInfo, float seconds);

    std::shared_ptr<IDownloadableContent> content_;
};

}  // namespace quillon
