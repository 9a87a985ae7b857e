/*
 * Downloads content ahead of its use and reports the progress as an event and in the log. The size
 * still missing decides whether a download starts at all.
 */
#include "game/Dlc/src/Feature/ContentPreloader.h"

#include <cmath>

#include "engine/assets/WatchProgress.h"
#include "engine/core/Log.h"

namespace quillon {
namespace {

constexpr std::string_view Prefix = "[Content] ";

}  // namespace

Task<> ContentPreloader::PreloadContent(std::string assetKeyOrLabel) {
    const Seconds start = clock_->Monotonic();
    // Zero bytes left means the content is cached, and then no progress event is raised.
    if (co_await GetBundleSize(assetKeyOrLabel) > 0) {
        co_await DownloadAsync(assetKeyOrLabel);
    } else {
        log::Info("{}Content already cached, no need to preload dependencies", Prefix);
    }
    log::Info("{}Resource {} preloaded in {} seconds", Prefix, assetKeyOrLabel, (clock_->Monotonic() - start).count());
}

Task<> ContentPreloader::DownloadAsync(std::string assetKeyOrLabel) {
    const ContentOperation download = content_->StartDownload(assetKeyOrLabel);
    co_await WatchProgress(download, [&](DownloadStatus status) {
        OnAssetLoadingProgress.Raise(status.Percent());
        // Percent() is a fraction: 0.456 is logged as 46%, while the event carries 0.456.
        log::Info("{}Preloading {} : {}%", Prefix, assetKeyOrLabel, std::nearbyint(status.Percent() * 100));
    });
    // Raised before the outcome is awaited, so 1 marks the end of the download and not its
    // success.
    OnAssetLoadingProgress.Raise(1);
    try {
        co_await download.task;
    } catch (const ContentError&) {
        co_return;  // The content's exception handler has had it.
    }
}

}  // namespace quillon
