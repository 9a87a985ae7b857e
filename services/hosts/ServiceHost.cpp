/*
 * Routes each request to a bare answer, the backend or the site, then dates the answer.
 */
#include "services/hosts/ServiceHost.h"

#include "engine/core/formats/DateFormats.h"
#include "engine/net/StaticSite.h"
#include "services/backend/Protocol.h"

namespace quillon {

HttpHandler ServiceHost(Path site, std::shared_ptr<BackendServer> backend, std::shared_ptr<const IClock> clock) {
    return [files = StaticSite(std::move(site)), backend = std::move(backend),
            clock = std::move(clock)](const HostRequest& request) {
        HttpResponse response;
        if (request.path == "/ping" || request.path == "/time") {
            response.headers.Set("Cache-Control", "no-store");
        } else if (backend && request.path.starts_with(BackendPath)) {
            response = backend->Handle(request);
        } else {
            // Backend paths land here too when there is no backend.
            response = files(request);
        }
        // Set last, since the two assignments above replace the whole response, headers included.
        response.headers.Set("Date", FormatHttpDate(clock->UtcNow()));
        return response;
    };
}

}  // namespace quillon
