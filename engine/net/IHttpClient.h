#pragma once

#include <string>

#include "engine/net/Http.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// The one way to anything outside the game.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Ends on a later frame with the host's answer, whatever its status. Fails with `HttpError` when there is
    /// none, and with `OperationCancelled` when the token says so.
    virtual Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) = 0;

    /// The body at an address. Any status but a success is an `HttpError` too.
    Task<std::string> DownloadAsync(std::string url, CancellationToken token = {});
};

}  // namespace quillon
