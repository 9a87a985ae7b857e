/*
 * Finds pictures through a catalogue read from the site, then takes each from the cache or the
 * network and decodes it on a worker. The calls that start a task pass it through Reported, which
 * tells the handler of content errors. The catalogue task and the picture map are shared between
 * calls, so requests that overlap join one task, and a failed task is replaced when next asked
 * for. Template keys are answered from the library without the catalogue.
 */
#include "engine/assets/DownloadableContent.h"

#include "engine/core/TypeName.h"
#include "engine/net/IHttpClient.h"
#include "engine/render/IImageCodec.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/crypto/Crypto.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

// Result throws whatever a finished task ended with. A task still running counts as not failed, so
// callers join it instead of starting another.
bool HasFailed(const Task<>& task) {
    try {
        if (task.IsDone()) task.Result();
        return false;
    } catch (...) {
        return true;
    }
}

DownloadError CannotDownload(const std::string& address, std::string_view reason) {
    return DownloadError(fmt::format("{} could not be downloaded: {}", address, reason));
}

}  // namespace

DownloadableContent::DownloadableContent(SiteAddress site, ContentCache cache, std::shared_ptr<IHttpClient> http,
                                         std::shared_ptr<IImageCodec> codec, std::shared_ptr<TemplateLibrary> templates)
    : site_(std::move(site)),
      cache_(std::move(cache)),
      http_(std::move(http)),
      codec_(std::move(codec)),
      templates_(std::move(templates)) {}

ContentOperation DownloadableContent::StartLoad(std::type_index type, std::string key) {
    const auto status = std::make_shared<DownloadStatus>();
    // Caller and coroutine share one status object. A template load is not given it, so that
    // operation's status stays as created.
    return {Reported(type == typeid(Sprite) ? LoadSpriteAsync(key, status) : LoadTemplateAsync(type, key)), status};
}

ContentOperation DownloadableContent::StartDownload(std::string keyOrLabel) {
    const auto status = std::make_shared<DownloadStatus>();
    return {Reported(DownloadAllAsync(std::move(keyOrLabel), status)), status};
}

void DownloadableContent::Release(const Asset& asset) {
    const auto* sprite = std::any_cast<Sprite>(&asset);
    // The lookup by name works because DecodeAsync names each sprite after its catalogue key,
    // which is also the key of this map.
    const auto found = sprite ? pictures_.find(sprite->name) : pictures_.end();
    if (found == pictures_.end()) return;
    Picture& picture = found->second;
    // A sprite that only has the same name does not count as a release. The order matters: Result
    // is asked only once the task is known to have finished without an error.
    const bool same = picture.sprite.IsDone() && !HasFailed(picture.sprite) && picture.sprite.Result() == *sprite;
    if (same && --picture.loads == 0) pictures_.erase(found);
}

Task<std::int64_t> DownloadableContent::GetDownloadSizeAsync(std::string keyOrLabel) {
    return Reported(MeasureAsync(std::move(keyOrLabel)));
}

Task<std::string> DownloadableContent::GetLocationAsync(std::string key) {
    return Reported(LocateAsync(std::move(key)));
}

// The handler is looked up when the failure happens, so one set after the operation began still
// hears of it. Exceptions other than ContentError pass through unreported.
template <class T>
Task<T> DownloadableContent::Reported(Task<T> task) {
    try {
        co_return co_await task;
    } catch (const ContentError&) {
        if (exceptionHandler_) exceptionHandler_(std::current_exception());
        throw;
    }
}

bool DownloadableContent::IsTemplate(const std::string& key) const {
    return static_cast<bool>(templates_->Find<Node>(key));
}

Task<Asset> DownloadableContent::LoadTemplateAsync(std::type_index type, std::string key) {
    // Waiting first makes even a failed lookup end on a later frame.
    co_await NextFrame();
    const Asset asset = templates_->Find(type, key);
    if (!asset.has_value()) throw ContentError(fmt::format("No {} is named \"{}\"", TypeName(type), key));
    co_return asset;
}

Task<Asset> DownloadableContent::LoadSpriteAsync(std::string key, Status status) {
    co_await NextFrame();
    const Catalogue catalogue = co_await CatalogueAsync();
    const ContentEntry& entry = catalogue->Find(key);

    // The map uses the entry's own key, not the one asked for, so a load by guid and a load by key
    // meet in one picture.
    auto found = pictures_.find(entry.key);
    if (found == pictures_.end() || HasFailed(found->second.sprite)) {
        const Picture fresh{DecodeAsync(catalogue->AddressOf(entry), entry, status), status};
        found = pictures_.insert_or_assign(entry.key, fresh).first;
    }
    // Counted before the wait, so another load's Release cannot drop the picture from under this
    // one: two loads make 2, and one release leaves 1.
    ++found->second.loads;

    // A load that joins another follows that one's progress.
    const Picture picture = found->second;
    // The load that started the picture shares its status and skips this loop. The copy follows
    // each wait, so a joining load also gets the final numbers; one that finds the picture done
    // copies nothing.
    while (picture.status != status && !picture.sprite.IsDone()) {
        co_await NextFrame();
        *status = *picture.status;
    }
    co_return co_await picture.sprite;
}

Task<Sprite> DownloadableContent::DecodeAsync(std::string address, ContentEntry entry, Status status) {
    std::optional<std::string> bytes;
    if (cache_.Has(entry)) {
        // The worker gets copies of the cache and the entry, so it touches no member from another
        // thread.
        bytes = co_await RunOnWorker([cache = cache_, entry](const std::stop_token&) { return cache.Read(entry); });
    }
    // Also reached when the cache had the entry but its file could not be used. Only a download
    // sets a total, so a picture from the cache leaves the status alone.
    if (!bytes) {
        status->totalBytes = entry.size;
        bytes = co_await DownloadAsync(address, entry, status);
    }
    try {
        co_return co_await RunOnWorker([codec = codec_, entry, file = std::move(*bytes)](const std::stop_token&) {
            const Filter filter = entry.filter == "nearest" ? Filter::Nearest : Filter::Smooth;
            return Sprite::Of(codec->Decode(file), filter, entry.key);
        });
    } catch (const ImageError& error) {
        // Turned into a ContentError so that Reported passes it to the handler.
        throw ContentError(fmt::format("{} is not a picture: {}", address, error.what()));
    }
}

Task<Asset> DownloadableContent::DownloadAllAsync(std::string keyOrLabel, Status status) {
    if (IsTemplate(keyOrLabel)) co_return Asset();
    // Holding the pointer keeps this catalogue alive through the downloads, even if another call
    // replaces catalogue_ meanwhile.
    const Catalogue catalogue = co_await CatalogueAsync();
    auto missing = catalogue->FindAll(keyOrLabel);
    std::erase_if(missing, [this](const ContentEntry& entry) { return cache_.Has(entry); });
    // The whole total is known before the first byte arrives, so the share does not fall back as
    // each file begins.
    for (const ContentEntry& entry : missing) status->totalBytes += entry.size;
    // One after another, because DownloadAsync adds to the byte count it finds at its start; files
    // running side by side would overwrite each other's progress.
    for (const ContentEntry& entry : missing) co_await DownloadAsync(catalogue->AddressOf(entry), entry, status);
    co_return Asset();
}

Task<std::int64_t> DownloadableContent::MeasureAsync(std::string keyOrLabel) {
    if (IsTemplate(keyOrLabel)) co_return 0;
    const Catalogue catalogue = co_await CatalogueAsync();
    std::int64_t size = 0;
    for (const ContentEntry& entry : catalogue->FindAll(keyOrLabel)) size += cache_.Has(entry) ? 0 : entry.size;
    co_return size;
}

Task<std::string> DownloadableContent::LocateAsync(std::string key) {
    if (IsTemplate(key)) co_return std::string();
    const Catalogue catalogue = co_await CatalogueAsync();
    co_return catalogue->AddressOf(catalogue->Find(key));
}

Task<DownloadableContent::Catalogue> DownloadableContent::CatalogueAsync() {
    // A read still under way for the same site is shared. The site is compared at each call
    // because its address may change.
    if (!catalogue_ || HasFailed(*catalogue_) || catalogueSite_ != site_()) {
        catalogueSite_ = site_();
        catalogue_ = ReadCatalogueAsync(catalogueSite_);
    }
    return *catalogue_;
}

Task<DownloadableContent::Catalogue> DownloadableContent::ReadCatalogueAsync(std::string site) {
    const std::string address = ContentCatalogue::AddressAt(site);
    try {
        std::string json = co_await http_->DownloadAsync(address);
        co_return co_await RunOnWorker([cache = cache_, site, json = std::move(json)](const std::stop_token&) {
            auto catalogue = std::make_shared<const ContentCatalogue>(site, json);
            // Reached only when the catalogue could be built, so an unusable one removes nothing
            // from the cache.
            cache.Prune(*catalogue);
            return catalogue;
        });
    } catch (const HttpError& error) {
        throw CannotDownload(address, error.what());
    }
}

Task<std::string> DownloadableContent::DownloadAsync(std::string address, ContentEntry entry, Status status) {
    // The count is capped at the catalogue's size: with 100 bytes before and a size of 50,
    // receiving 60 gives 150.
    const auto onProgress = [status, before = status->downloadedBytes, size = entry.size](HttpProgress progress) {
        status->downloadedBytes = before + std::min(progress.received, size);
    };
    try {
        HttpResponse response = co_await http_->SendAsync({.url = address, .onProgress = onProgress}, {});
        response.ThrowIfFailed();
        auto bytes = co_await RunOnWorker(
            [cache = cache_, entry, body = std::move(response.body).Take()](const std::stop_token&) mutable {
                // Checked before writing, so bytes that do not match never enter the cache.
                if (Checksum(body) != entry.checksum) return std::optional<std::string>();
                cache.Write(entry, body);
                return std::optional(std::move(body));
            });
        if (bytes) {
            // Brings the count to the full size even if the last progress call came earlier.
            onProgress({.received = entry.size});
            co_return std::move(*bytes);
        }
        // The file may be newer than the catalogue, so the next try reads the catalogue again.
        catalogue_.reset();
        throw CannotDownload(address, "its checksum is not the catalogue's");
    } catch (const HttpError& error) {
        // A status means that the site answered, perhaps because the file has moved since the
        // catalogue was read. Other failures say nothing about the catalogue, so it is kept.
        if (error.GetKind() == HttpError::Kind::Status) catalogue_.reset();
        throw CannotDownload(address, error.what());
    }
}

}  // namespace quillon
