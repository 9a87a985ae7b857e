#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SaveHealth.h"
#include "engine/storage/Settings.h"
#include "services/backend/IBackendClient.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

class Container;

/// The game's way out, put together as the settings say, with the in-process hosts behind it.
struct NetworkServices {
    /// The local backend's, in the data folder.
    static constexpr std::string_view DatabaseName = "backend.sqlite";

    struct Folders {
        Path data;   ///< where the database lies
        Path share;  ///< holds site/ and backend/title.json
    };

    /// Opens the local backend only if the addresses lead to it, and tells `health` how its writes go. Throws one
    /// line that names the setting or the file that cannot be used.
    NetworkServices(const Settings& settings, const Folders& folders, std::shared_ptr<const IClock> clock,
                    std::shared_ptr<SaveHealth> health = nullptr);

    /// Binds `ServiceAddresses`, `IHttpClient`, `HttpClient` and `IBackendClient`.
    void InstallBindings(Container& container) const;

    std::shared_ptr<ServiceAddresses> addresses;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<IBackendClient> backend;
};

}  // namespace quillon
