/*
 * Ties the rows of a collection to the content that they load from, and notes by screen who still
 * needs their assets. On adoption a row gets the content and two subscriptions. Its requests then
 * add screens to the field's set, and unloading takes them out until the set is empty.
 */
#pragma once

#include <set>

#include "engine/assets/IDownloadableContent.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"
#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItemWithAddressableResource.h"

namespace quillon {

/// A collection of `ConfiguredItemWithAddressableResource` rows. It notes which screens use their assets.
template <class TCollection, class TConfiguredItem>
class ContentBackedCollection : public ConfigurationCollection<TCollection, TConfiguredItem> {
public:
    // Comes before the rows are adopted, because `Adopt` hands each row its own copy of this
    // pointer.
    void Inject(std::shared_ptr<IDownloadableContent> content) { content_ = std::move(content); }

    /// The screen is done with that field's assets. The last screen to say so unloads them.
    void UnloadCollectionResources(const std::string& fieldName, const std::string& screenName) {
        const auto usage = collectionUsageWindows_.find(fieldName);
        if (usage == collectionUsageWindows_.end()) return;
        usage->second.erase(screenName);
        if (!usage->second.empty()) return;

        // If screens A and B both asked for a field, A's call leaves B in the set and returns
        // above; B's call empties it and gets here.
        for (const auto& row : this->Items) row->UnloadResources(fieldName);
        log::Info("{}Unloaded {} of {}", ContentLogTag, fieldName, TypeName<TCollection>());
    }

private:
    void Adopt(TConfiguredItem& row) override {
        row.LoadFrom(content_);
        subscriptions_.push_back(row.OnAddressableLoadingRequested.Subscribe(
            this, &ContentBackedCollection::OnAssetLoadingRequestedHandler));
        subscriptions_.push_back(row.OnAddressableAssetBundleLoaded.Subscribe(
            &this->OnAddressableAssetBundleLoaded, &Event<std::string, float, float>::Raise));
    }

    void OnAssetLoadingRequestedHandler(const std::string& fieldName, const std::string& screenName) {
        collectionUsageWindows_[fieldName].insert(screenName);
    }

    std::shared_ptr<IDownloadableContent> content_;
    // A set, so a screen that asks twice is still done after one unload.
    std::map<std::string, std::set<std::string>> collectionUsageWindows_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace quillon
