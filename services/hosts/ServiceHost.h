#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/net/HttpHandler.h"
#include "services/backend/server/BackendServer.h"

namespace quillon {

/// Every service that speaks HTTP, told apart by path: "/ping" and "/time" answer with nothing but their headers,
/// "/api/" is the backend, if there is one, and the rest is the site. Each answer has a `Date` by `clock`.
HttpHandler ServiceHost(Path site, std::shared_ptr<BackendServer> backend, std::shared_ptr<const IClock> clock);

}  // namespace quillon
