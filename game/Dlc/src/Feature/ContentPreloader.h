/*
 * Declares the preloader, which asks the content service for the missing size and downloads only
 * if there is some. The clock serves just to time the run for the log.
 */
#pragma once

#include <memory>

#include "engine/assets/IDownloadableContent.h"
#include "engine/core/Clock.h"
#include "game/Dlc/src/Infrastructure/IContentPreloader.h"

namespace quillon {

class ContentPreloader final : public IContentPreloader, public TaskOwner {
public:
    ContentPreloader(std::shared_ptr<IDownloadableContent> content, std::shared_ptr<IClock> clock)
        : content_(std::move(content)), clock_(std::move(clock)) {}

    Task<> PreloadContent(std::string assetKeyOrLabel) override;
    /// The bytes that are still to be downloaded.
    Task<std::int64_t> GetBundleSize(std::string assetId) { return content_->GetDownloadSizeAsync(std::move(assetId)); }

private:
    // Takes the key by value, so the coroutine owns it while suspended; the progress callback
    // refers to it.
    Task<> DownloadAsync(std::string assetKeyOrLabel);

    std::shared_ptr<IDownloadableContent> content_;
    std::shared_ptr<IClock> clock_;
};

}  // namespace quillon
