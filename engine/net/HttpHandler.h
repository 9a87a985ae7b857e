#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"

namespace quillon {

/// A request as its host sees it.
struct HostRequest {
    HttpMethod method = HttpMethod::Get;
    std::string path;  ///< percent-decoded and without the query; not to be trusted
    HttpHeaders headers;
    std::string body;
};

/// A host's side of HTTP, the same inside the game and behind a socket, where it is called from many threads.
/// It answers HEAD as it would GET; whoever carries the answer leaves the body out.
using HttpHandler = std::function<HttpResponse(const HostRequest&)>;

}  // namespace quillon
