#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Clock.h"
#include "engine/net/HttpHandler.h"
#include "services/backend/server/Title.h"
#include "services/backend/sqlite/StorePool.h"

namespace quillon {

/// The backend's side of the protocol: it checks who calls and with what, and has the store do the rest.
class BackendServer {
public:
    /// Makes the database when there is none. Throws `FileError`, and changes nothing, when it is damaged.
    /// `health`, if given, hears whether each change reached the disk. With more than one of `connections`, as many
    /// calls are answered at once.
    BackendServer(const Path& database, Title title, std::shared_ptr<const IClock> clock,
                  const std::shared_ptr<SaveHealth>& health = nullptr, std::size_t connections = 1)
        : stores_(database, connections, health), title_(std::move(title)), clock_(std::move(clock)) {}

    /// May be called from any thread.
    HttpResponse Handle(const HostRequest& request);

private:
    using Json = nlohmann::json;

    Json Answer(const HostRequest& request);
    Json Login(BackendStore& store, const Json& arguments);
    std::string Authenticate(BackendStore& store, const HostRequest& request);
    Json Call(BackendStore& store, std::string_view name, const std::string& player, const Json& arguments);
    Json ExecuteFunction(BackendStore& store, const std::string& player, const Json& arguments);

    StorePool stores_;
    Title title_;
    std::shared_ptr<const IClock> clock_;
};

}  // namespace quillon
