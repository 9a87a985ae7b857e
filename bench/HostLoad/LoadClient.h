#pragma once

#include <memory>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace quillon::load {

/// Where the host under load listens, and how to trust it.
struct Target {
    std::string origin;  ///< such as "http://127.0.0.1:40123"
    std::string host;    ///< "127.0.0.1"
    int port = 0;
    std::string caFile;  ///< empty for plain HTTP
};

/// One client's connection; the host closes each after one request, so every request connects anew.
std::unique_ptr<httplib::Client> Connect(const Target& target);

/// A player signed in to the host.
struct Player {
    std::string id;
    std::string ticket;
};

Player SignIn(httplib::Client& client, const std::string& customId);

/// A backend call's answer, or nothing when it failed or was refused.
std::optional<nlohmann::json> Call(httplib::Client& client, const Player& player, const std::string& name,
                                   const nlohmann::json& arguments);

}  // namespace quillon::load
