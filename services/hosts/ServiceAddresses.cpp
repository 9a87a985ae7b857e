#include "services/hosts/ServiceAddresses.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/net/Url.h"
#include "engine/storage/Settings.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

Url ReadUrl(const Settings& settings, std::string_view key, const std::string& fallback) {
    const auto url = Url::Parse(settings.GetString(key, fallback));
    if (!url) settings.Reject(key, "an http or https address");
    return *url;
}

bool IsOwnHost(const std::string& host) {
    const ServiceAddresses local;
    return std::ranges::any_of(std::array{local.backend, local.configuration, local.contentStorage},
                               [&](const std::string& address) { return Url::Parse(address)->host == host; });
}

/// The game trusts what comes from these addresses and sends its ticket to one, so nobody may listen in.
std::string ReadBase(const Settings& settings, std::string_view key, const std::string& fallback) {
    const Url url = ReadUrl(settings, key, fallback);
    if (!url.secure && !url.IsLoopback() && !url.IsInProcess()) settings.Reject(key, "an https address");
    if (url.Path() != url.target) settings.Reject(key, "an address with no query");
    // Nothing else in the process would answer, and the game would ask again for ever.
    if (url.IsInProcess() && (!IsOwnHost(url.host) || url.Path() != "/")) {
        settings.Reject(key, "an address outside quillon.invalid, or one of the game's own with no path");
    }
    std::string base = url.ToString();
    while (base.ends_with('/')) base.pop_back();
    return base;
}

/// The backend refuses a sign-in with any other, and the game would sign in again for ever.
std::string ReadBackendName(const Settings& settings, std::string_view key, const std::string& fallback) {
    std::string name = settings.GetString(key, fallback);
    if (!IsBackendName(name)) settings.Reject(key, fmt::format("a text of 1 to {} bytes", LongestBackendName));
    return name;
}

}  // namespace

ServiceAddresses ServiceAddresses::From(const Settings& settings) {
    const ServiceAddresses local;
    return {.backend = ReadBase(settings, "backend.address", local.backend),
            .configuration = ReadBase(settings, "configuration.address", local.configuration),
            .contentStorage = ReadBase(settings, "contentStorage.address", local.contentStorage),
            .reachability = ReadUrl(settings, "reachability.address", local.reachability).ToString(),
            .timeSource = ReadUrl(settings, "timeSource.address", local.timeSource).ToString(),
            .supportEmail = settings.GetString("support.email", local.supportEmail),
            .backendTitleId = ReadBackendName(settings, "backend.titleId", local.backendTitleId)};
}

}  // namespace quillon
