/*
 * Starts loads, reports their progress and logs where assets come from. A load is returned to the
 * caller at once, while detached tasks watch the same operation, raise the events and, if asked,
 * release the asset later. Failures in those side tasks are swallowed or logged, so that only the
 * returned task carries them to the caller.
 */
#include "game/Dlc/src/Infrastructure/BaseContentLoader.h"

#include <cmath>

#include "engine/assets/WatchProgress.h"
#include "engine/core/Log.h"
#include "engine/core/formats/NumberFormats.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

constexpr Seconds ReleaseDelay = 1s;

// A megabyte is a million bytes here: 1'234'567 divides to 1.234567 and is shown as 1.23.
std::string Megabytes(std::int64_t bytes) {
    return fmt::format("{} mb", FormatNumber(static_cast<double>(bytes) / 1'000'000, {.mostDecimals = 2}));
}

/// Nothing for a failure, which the content's exception handler has had already.
template <class T>
Task<std::optional<T>> OrNothing(Task<T> task) {
    try {
        co_return co_await task;
    } catch (const ContentError&) {
        co_return std::nullopt;
    }
}

}  // namespace

// Not a coroutine, so the load starts during the call. The key may come by reference because the
// detached tasks take copies of it.
Task<Asset> BaseContentLoader::StartLoad(std::type_index type, const std::string& assetKey,
                                         bool isReleaseAfterLoading) {
    const ContentOperation load = content_->StartLoad(type, assetKey);
    GetAssetInfo(assetKey).Detach();
    std::function<void()> release;
    // The result is read only when the release runs, which happens after the load has succeeded.
    if (isReleaseAfterLoading) release = [this, load] { content_->Release(load.task.Result()); };
    TrackProgressOfTheOperation(load, assetKey, release).Detach();
    return load.task;
}

Task<Asset> BaseContentLoader::StartLoad(std::type_index type, const Reference& assetReference,
                                         bool isReleaseAfterLoading) {
    const ContentOperation load = assetReference->Load(content_, type);
    std::function<void()> release;
    // Here the reference holds the asset, so the release goes through it and not through the
    // content. The capture keeps the reference alive until then.
    if (isReleaseAfterLoading) release = [assetReference] { assetReference->ReleaseAsset(); };
    TrackProgressOfTheOperation(load, assetReference->Guid(), release).Detach();
    return load.task;
}

// Turns only a download error into an empty asset; other exceptions pass through to the caller.
Task<Asset> BaseContentLoader::UnlessDownloadFails(Task<Asset> load) {
    try {
        co_return co_await load;
    } catch (const DownloadError&) {
        log::Error("Download error happened");
        co_return Asset();
    }
}

// Parameters are taken by value because this task is detached and outlives the call that started
// it.
Task<> BaseContentLoader::TrackProgressOfTheOperation(ContentOperation loadOperation, std::string assetsId,
                                                      std::function<void()> release) {
    // The status that comes back is kept for the closing size event below.
    const DownloadStatus last = co_await WatchProgress(loadOperation, [&](DownloadStatus status) {
        InvokeAssetLoadingProgress(status.Percent());
        OnAssetLoadingSizeProgress.Raise(status.downloadedBytes, status.totalBytes);
        log::Info("Asset {} loading progress: {} ...", assetsId, std::nearbyint(status.Percent() * 100));
    });
    // Listeners get a closing 1 even if the last status seen was lower.
    InvokeAssetLoadingProgress(1);
    OnAssetLoadingSizeProgress.Raise(last.downloadedBytes, last.totalBytes);

    // With no release there is nothing left to wait for. After a failed load there is no asset, so
    // release must not run.
    if (!release || !co_await OrNothing(loadOperation.task)) co_return;
    co_await Delay(ReleaseDelay);
    release();
}

// The size comes first: if it can't be had, nothing is logged here. With 1'500'000 bytes to fetch
// the status is REMOTE, with 0 it is CACHED.
Task<> BaseContentLoader::GetAssetInfo(std::string assetKey) {
    const auto size = co_await OrNothing(GetBundleSize(assetKey));
    if (!size) co_return;
    const std::string path = co_await GetResourceLocation(assetKey);
    log::Info("Asset {} info:\n bundle size => {},\n status => {},\n loadPath => {}", assetKey, Megabytes(*size),
              GetBundleStatus(*size), path);
}

// The reference is taken by value, which keeps it and its guid alive across the wait.
Task<> BaseContentLoader::GetAssetInfo(Reference assetReference) {
    const std::string& guid = assetReference->Guid();
    if (const auto size = co_await OrNothing(GetBundleSize(guid))) {
        log::Info("Asset {} info: bundle size => {} , status => {}", guid, Megabytes(*size), GetBundleStatus(*size));
    }
}

// An unknown location is logged and becomes an empty path, so GetAssetInfo can still log the size
// and status.
Task<std::string> BaseContentLoader::GetResourceLocation(std::string addressKey) {
    try {
        co_return co_await content_->GetLocationAsync(addressKey);
    } catch (const ContentError& error) {
        log::Error("Operation failed. Error: {}", error.what());
        co_return "";
    }
}

}  // namespace quillon
