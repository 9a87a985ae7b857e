/*
 * Assembles the game's HTTP client and backend client, and decides what is answered inside the
 * process. The constructor reads the addresses, opens a `BackendServer` only for an in-process
 * backend, and registers one handler for the built-in hosts. `InstallBindings` then hands out
 * these same objects.
 */
#include "services/hosts/NetworkServices.h"

#include <unistd.h>

#include "engine/inject/Container.h"
#include "engine/net/curl/CurlClient.h"
#include "engine/storage/DiskFileSystem.h"
#include "services/backend/BackendClient.h"
#include "services/hosts/ServiceHost.h"

namespace quillon {
namespace {

/// Every request would fail on a file that the TLS library cannot use, so the game would never start.
Path ReadCaFile(const Settings& settings) {
    constexpr std::string_view Key = "network.caFile";
    Path file = settings.GetPath(Key);
    // An empty path skips the checks and reaches `CurlClient` as it is.
    if (file.empty()) return file;
    // Tested before readability, so that a wrong path and an unusable file get different messages.
    if (!DiskFileSystem().FileExists(file)) settings.Reject(Key, "the path of a file that exists");
    if (::access(file.c_str(), R_OK) != 0 || !CurlClient::AcceptsCaFile(file)) {
        settings.Reject(Key, "a readable file that holds at least one certificate in PEM form");
    }
    return file;
}

/// The in-process hosts would answer every request with a 404, and the game would ask again for ever.
Path ReadSiteFolder(const Settings& settings, const Path& fallback) {
    constexpr std::string_view Key = "local.siteFolder";
    Path folder = settings.GetPath(Key, fallback);
    // The fallback is tested as well, so a missing site/ folder is reported under this key even if
    // the setting was never given.
    if (!DiskFileSystem().FolderExists(folder)) settings.Reject(Key, "the path of a folder that exists");
    return folder;
}

}  // namespace

// `backend` is built from `addresses` and `http`, so the header must go on declaring it after
// them.
NetworkServices::NetworkServices(const Settings& settings, const Folders& folders, std::shared_ptr<const IClock> clock,
                                 std::shared_ptr<SaveHealth> health)
    : addresses(std::make_shared<ServiceAddresses>(ServiceAddresses::From(settings))),
      http(std::make_shared<HttpClient>(std::make_shared<CurlClient>(ReadCaFile(settings)))),
      backend(std::make_shared<BackendClient>(addresses->backend, http)) {
    // Stays null when the backend lies outside the process.
    std::shared_ptr<BackendServer> server;
    if (Url::Parse(addresses->backend)->IsInProcess()) {
        Title title = Title::Load(settings.GetPath("local.titleFile", folders.share / "backend/title.json"));
        server =
            std::make_shared<BackendServer>(folders.data / DatabaseName, std::move(title), clock, std::move(health));
    }
    const HttpHandler host = ServiceHost(ReadSiteFolder(settings, folders.share / "site"), server, std::move(clock));

    // Holds the built-in addresses, not the configured ones, so these hosts get the handler
    // wherever the settings lead.
    const ServiceAddresses local;
    for (const std::string& address :
         {local.backend, local.configuration, local.contentStorage, local.reachability, local.timeSource}) {
        http->Serve(Url::Parse(address)->host, host);
    }
}

void NetworkServices::InstallBindings(Container& container) const {
    container.Bind<ServiceAddresses>().ToInstance(addresses);
    // One client stands behind both types, so requests through either meet the handlers registered
    // above.
    container.Bind<IHttpClient, HttpClient>().ToInstance(http);
    container.Bind<IBackendClient>().ToInstance(backend);
}

}  // namespace quillon
