#include "game/Configurations/src/Feature/Loading/ZippedJson.h"

#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

/// Ten requests that stall stand between the player and the first word of a connection error.
constexpr Seconds RequestTimeout = 30s;
constexpr int NotFound = 404;

/// The answer "not found", told apart from every other failure of a download.
class NotFoundError : public HttpError {
public:
    NotFoundError() : HttpError(Kind::Status, fmt::format("HTTP {}", NotFound)) {}
};

Task<std::string> Download(std::shared_ptr<IHttpClient> http, std::string url, CancellationToken token) {
    HttpResponse response = co_await http->SendAsync({.url = url, .timeout = RequestTimeout}, token);
    if (response.status == NotFound) throw NotFoundError();
    response.ThrowIfFailed();
    co_return std::move(response.body).Take();
}

std::string_view NameOf(std::string_view url) {
    return url.substr(url.rfind('/'));
}

Task<std::string> LoadGzip(std::shared_ptr<IHttpClient> http, std::string url, CancellationToken token) {
    std::string body = co_await Download(http, url + ".gz", token);
    if (body.starts_with('{') || body.starts_with('[')) {
        log::Info("[Configurations] Loaded {}.gz as simple gzip.", NameOf(url));
        co_return body;
    }
    std::string text =
        co_await RunOnWorker([packed = std::move(body)](const std::stop_token&) { return GzipUnpack(packed); });
    log::Info("[Configurations] Loaded {}.gz as bytes with gzip decompress fallback.", NameOf(url));
    co_return text;
}

}  // namespace

Task<std::string> LoadZippedJsonContent(std::shared_ptr<IHttpClient> http, std::string url, CancellationToken token) {
    std::string firstError;
    bool gzipMissing = false;
    try {
        co_return co_await LoadGzip(http, url, token);
    } catch (const std::exception& error) {
        token.ThrowIfCancelled();
        firstError = error.what();
        gzipMissing = dynamic_cast<const NotFoundError*>(&error) != nullptr;
    }

    bool jsonMissing = false;
    try {
        std::string text = co_await Download(http, url + ".json", token);
        log::Info("[Configurations] Loaded {}.json as gz loading fallback because of error:\n{}", NameOf(url),
                  firstError);
        co_return text;
    } catch (const std::exception& error) {
        token.ThrowIfCancelled();
        jsonMissing = dynamic_cast<const NotFoundError*>(&error) != nullptr;
    }
    const auto message = fmt::format("Failed to load {}. Error: {}", url, firstError);
    if (gzipMissing && jsonMissing) throw MissingFileError(url, message);
    throw std::runtime_error(message);
}

}  // namespace quillon
