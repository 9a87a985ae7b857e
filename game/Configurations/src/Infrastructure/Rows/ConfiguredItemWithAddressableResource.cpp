/*
 * Loads the asset behind a row's link and reports the course of the load through events and the
 * log. `LoadAsset` announces the request, then joins a running load, calls `Fetch` for a new one,
 * or returns what is held. `Fetch` asks for the bundle's size, starts the load, passes on its
 * progress and leaves the closing report to a detached task. The state lies in the
 * `AssetReference`, which the copies of a link share.
 */
#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItemWithAddressableResource.h"

#include <cmath>

#include "engine/assets/WatchProgress.h"
#include "engine/core/Log.h"
#include "engine/tasks/FrameLoop.h"
#include "game/Configurations/src/Infrastructure/Rows/AssetReference.h"

namespace quillon {
namespace {

// Unscaled, so that a change of the game's time scale does not distort the measured seconds.
Seconds RealTime() {
    return FrameLoop::Current().Now(TimeMode::Unscaled);
}

float SecondsSince(Seconds start) {
    return static_cast<float>((RealTime() - start).count());
}

/// Halves go to the even one.
float Hundredths(float value) {
    return std::nearbyint(value * 100);
}

std::string_view GetBundleStatus(std::int64_t size) {
    // The size is what is still to be downloaded, so 0 means that the bundle is on the device.
    return size > 0 ? "REMOTE" : "CACHED";
}

std::string BundleName(std::string_view location) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text stays.
    // "a/fox.bundle" gives "fox".
    location.remove_prefix(location.rfind('/') + 1);
    return std::string(location.substr(0, location.find('.')));
}

/// For a task whose failure would only repeat one that the caller gets.
Task<> Dismiss(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        log::Info("{}{}", ContentLogTag, error.what());
    }
}

}  // namespace

void ConfiguredItemWithAddressableResource::UnloadResources(std::string_view fieldName) const {
    for (const auto& [name, link] : LinksByField()) {
        if (fieldName.empty() || name == fieldName) UnloadResource(*link);
    }
}

void ConfiguredItemWithAddressableResource::UnloadResource(const DlcResourceLink& link) {
    if (link.assetReference) link.assetReference->ReleaseAsset();
}

Task<Asset> ConfiguredItemWithAddressableResource::LoadAsset(std::type_index type, DlcResourceLink link,
                                                             std::string screenName, std::string fieldName) {
    // Raised before the status is looked at, so a screen is noted as a user even when the asset is
    // already loaded. Otherwise another screen's unload could release it too early.
    OnAddressableLoadingRequested.Raise(fieldName, screenName);
    if (!content_ || !link.assetReference) {
        throw ContentError(fmt::format("The row '{}' has no source for '{}'", RowId(), link.key));
    }

    const Seconds start = RealTime();
    // Stays valid across the waits below, because `link` is this coroutine's own copy and shares
    // ownership of the reference.
    AssetReference& reference = *link.assetReference;
    if (reference.GetStatus() == AssetReference::Status::Loading) {
        // The events are the business of whoever began the load.
        co_await reference.Load(content_, type).task;
    } else if (!reference.GetAsset().has_value()) {
        co_await Fetch(type, link, screenName);
    }

    if (reference.GetAsset().has_value()) {
        log::Info("{}Resource with ID {} loaded in {} seconds", ContentLogTag, RowId(), SecondsSince(start));
    } else {
        log::Warning("{}Asset not found in {}", ContentLogTag, RowId());
    }
    co_return reference.GetAsset();
}

Task<> ConfiguredItemWithAddressableResource::Fetch(std::type_index type, DlcResourceLink link,
                                                    std::string screenName) {
    const Seconds start = RealTime();
    // Asked first: once the bundle is on the device, its size is 0.
    const auto bundleInfo = GetBundleInfo(link);
    // The closing report awaits this task only after a successful load. If the load throws, this
    // is what takes up a failure of the size query.
    Dismiss(bundleInfo).Detach();
    OnAddressableLoadingStarted.Raise(screenName);

    const ContentOperation load = link.assetReference->Load(content_, type);
    co_await ReportProgress(link.key, load);
    // A failed load leaves here as an exception, so the events below follow only a success.
    const Asset asset = co_await load.task;
    OnAddressableLoadingEnded.Raise(link.key, "Succeeded");
    // Progress is reported in steps of more than a tenth, so the final byte counts are sent
    // separately.
    OnAddressableLoadingSizeProgressUpdated.Raise(link.key, load.status->downloadedBytes, load.status->totalBytes);
    if (asset.has_value()) LogAssetBundleLoaded(link.key, bundleInfo, SecondsSince(start)).Detach();
}

Task<> ConfiguredItemWithAddressableResource::ReportProgress(std::string key, ContentOperation load) {
    co_await WatchProgress(load, [&](DownloadStatus status) {
        OnAddressableLoadingProgressUpdated.Raise(key, status.Percent());
        OnAddressableLoadingSizeProgressUpdated.Raise(key, status.downloadedBytes, status.totalBytes);
        log::Info("{}Asset {} loading progress: {} ...", ContentLogTag, key, Hundredths(status.Percent()));
    });
}

auto ConfiguredItemWithAddressableResource::GetBundleInfo(DlcResourceLink link) -> Task<BundleInfo> {
    const std::int64_t size = co_await content_->GetDownloadSizeAsync(link.assetReference->Guid());
    co_return BundleInfo{.location = co_await GetResourceLocation(link), .size = size};
}

Task<std::string> ConfiguredItemWithAddressableResource::GetResourceLocation(DlcResourceLink link) {
    try {
        co_return co_await content_->GetLocationAsync(link.assetReference->Guid());
    } catch (const ContentError& error) {
        log::Error("{}Operation failed for object {}. Error: {}", ContentLogTag, link.subObjectName, error.what());
    }
    // An unknown location does not fail the report; the bundle's name is then empty as well.
    co_return "";
}

Task<> ConfiguredItemWithAddressableResource::LogAssetBundleLoaded(std::string assetName, Task<BundleInfo> bundleInfo,
                                                                   float seconds) {
    const BundleInfo bundle = co_await bundleInfo;
    const auto bytes = static_cast<float>(bundle.size);
    // Rounded to two decimals of a million bytes: 1234567 bytes become 1.234567, then 123, then
    // 1.23.
    log::Info("{}Asset {} info:\n bundle size => {} mb,\n status => {},\n loadPath => {}", ContentLogTag, assetName,
              Hundredths(bytes * 0.000001F) / 100, GetBundleStatus(bundle.size), bundle.location);
    if (bundle.size > 0) OnAddressableAssetBundleLoaded.Raise(BundleName(bundle.location), seconds, bytes);
}

}  // namespace quillon
