#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/ContentCache.h"
#include "engine/assets/IDownloadableContent.h"
#include "engine/render/Sprite.h"

namespace quillon {

class IHttpClient;
class IImageCodec;
class TemplateLibrary;

/// Pictures from a site that has a `ContentCatalogue`. Checking, storing and decoding them is left to workers.
/// Templates are code, so they come from the template library and never need a download.
class DownloadableContent final : public IDownloadableContent, public TaskOwner {
public:
    /// The site's address, with no "/" at the end. It is asked for at each use, and may change.
    using SiteAddress = std::function<std::string()>;

    DownloadableContent(SiteAddress site, ContentCache cache, std::shared_ptr<IHttpClient> http,
                        std::shared_ptr<IImageCodec> codec, std::shared_ptr<TemplateLibrary> templates);

    ContentOperation StartLoad(std::type_index type, std::string key) override;
    void Release(const Asset& asset) override;

    ContentOperation StartDownload(std::string keyOrLabel) override;
    Task<std::int64_t> GetDownloadSizeAsync(std::string keyOrLabel) override;
    Task<std::string> GetLocationAsync(std::string key) override;

    void SetExceptionHandler(ExceptionHandler handler) override { exceptionHandler_ = std::move(handler); }

private:
    using Catalogue = std::shared_ptr<const ContentCatalogue>;
    using Status = std::shared_ptr<DownloadStatus>;

    struct Picture {
        Task<Sprite> sprite;
        Status status;
        int loads = 0;
    };

    template <class T>
    Task<T> Reported(Task<T> task);
    bool IsTemplate(const std::string& key) const;

    Task<Asset> LoadTemplateAsync(std::type_index type, std::string key);
    Task<Asset> LoadSpriteAsync(std::string key, Status status);
    Task<Sprite> DecodeAsync(std::string address, ContentEntry entry, Status status);
    Task<Asset> DownloadAllAsync(std::string keyOrLabel, Status status);
    Task<std::int64_t> MeasureAsync(std::string keyOrLabel);
    Task<std::string> LocateAsync(std::string key);

    /// Read once, and again after a failure that a change of the site could explain.
    Task<Catalogue> CatalogueAsync();
    Task<Catalogue> ReadCatalogueAsync(std::string site);
    /// Answers the file, checked and cached, and adds its bytes to the status as they arrive.
    Task<std::string> DownloadAsync(std::string address, ContentEntry entry, Status status);

    SiteAddress site_;
    ContentCache cache_;
    std::shared_ptr<IHttpClient> http_;
    std::shared_ptr<IImageCodec> codec_;
    std::shared_ptr<TemplateLibrary> templates_;
    ExceptionHandler exceptionHandler_;

    std::optional<Task<Catalogue>> catalogue_;
    std::string catalogueSite_;
    /// By key: those that are loaded or on their way.
    std::map<std::string, Picture> pictures_;
};

}  // namespace quillon
