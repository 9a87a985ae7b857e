#pragma once

#include <filesystem>

#include "engine/net/IHttpClient.h"

namespace quillon {

/// Single exchanges over the network, each on a worker. `HttpClient` checks the addresses and follows redirects.
class CurlClient final : public IHttpClient {
public:
    /// Certificates are always checked: against `caFile` alone, or with none against the system's authorities.
    explicit CurlClient(std::filesystem::path caFile = {}) : caFile_(std::move(caFile)) {}

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

    /// Whether the TLS library finds an authority in `caFile` that it would check certificates against. Blocks for
    /// a moment, sends nothing, and answers true when it cannot tell. Throws `HttpError` when libcurl is missing.
    static bool AcceptsCaFile(const std::filesystem::path& caFile);

private:
    std::filesystem::path caFile_;
};

}  // namespace quillon
