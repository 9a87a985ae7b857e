/*
 * Runs each test against both places, so that the in-process services and the hosted ones must
 * behave alike. The constructor fills a temporary share folder, starts a host on it if the
 * parameter asks for one, and then builds the services from the host's settings or from the
 * defaults.
 */
#pragma once

#include "engine/storage/DiskFileSystem.h"
#include "services/hosts/NetworkServices.h"
#include "tests/support/HostProcess.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// The services as a game sees them: once in-process, and once from a real `quillon-host` over TLS.
class ServicesTest : public LoopTest, public testing::WithParamInterface<std::string> {
public:
    static auto Places() { return testing::Values("InProcess", "Hosted"); }
    static std::string NameOf(const testing::TestParamInfo<std::string>& place) { return place.param; }

protected:
    ServicesTest() {
        disk.Write(share / "backend/title.json",
                   R"({"data": {"minimumClientVersion": "1.2"}, "currencies": {"GC": 10}})");
        disk.Write(share / "site/configs/a b.json", "[1]");
        if (GetParam() == "Hosted") {
            host.emplace(std::vector<std::string>{"--site", share / "site", "--title", share / "backend/title.json"});
        }
        services.emplace(host ? Settings::Parse(host->SettingsText()) : Settings(), folders, clock);
    }

    HttpResponse Send(HttpRequest request) { return Await(services->http->SendAsync(std::move(request), {})); }

    Path Database() const { return host ? host->Database() : data / "backend.sqlite"; }

    /// Afterwards the backend knows only what is in its database.
    void RestartBackend() {
        if (host) {
            // The services object stays as it was, so the host has to come back at the addresses
            // it had.
            host->Restart();
        } else {
            // `emplace` destroys the old services before it builds the new ones, so the two never
            // hold the database together.
            services.emplace(Settings(), folders, clock);
        }
    }

    DiskFileSystem disk;
    TempDir data, share;
    // Must follow `data` and `share`, whose paths it reads when it is initialised.
    NetworkServices::Folders folders{.data = data.Path(), .share = share.Path()};
    std::optional<HostProcess> host;
    std::optional<NetworkServices> services;
};

}  // namespace quillon
