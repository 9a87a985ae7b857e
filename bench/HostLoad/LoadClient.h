#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "bench/HostLoad/Latencies.h"

namespace quillon::load {

/// The host under load: where it listens, how to trust it, and what it is.
struct Target {
    std::string origin;  ///< such as "http://127.0.0.1:40123"
    std::string host;    ///< "127.0.0.1"
    int port = 0;
    std::string caFile;  ///< empty for plain HTTP
    int process = 0;     ///< its id, whose memory can be read
    /// The time it gives a client to send a request, its `--deadline`.
    std::chrono::milliseconds deadline = std::chrono::seconds(10);
};

/// One client's connection; the host closes each after one request, so every request connects anew. A request may
/// wait `patience` for its answer, and half of that to connect.
std::unique_ptr<httplib::Client> Connect(const Target& target,
                                         std::chrono::seconds patience = std::chrono::seconds(10));

/// Times a GET of /ping, the cheapest route, or counts it unanswered; false then.
bool Ping(httplib::Client& client, Latencies& latencies);

/// Pings one after another on a steady beat while `goOn` says so; a late answer delays the next.
void PingSteadily(httplib::Client& client, std::chrono::milliseconds beat, const std::function<bool()>& goOn,
                  Latencies& latencies);

/// A player signed in to the host.
struct Player {
    std::string id;
    std::string ticket;
};

Player SignIn(httplib::Client& client, const std::string& customId);

/// A backend call's answer, or nothing when it failed or was refused.
std::optional<nlohmann::json> Call(httplib::Client& client, const Player& player, const std::string& name,
                                   const nlohmann::json& arguments);

/// The whole text of a backend call's request, for a client of its own making.
std::string CallRequest(const Target& target, const Player& player, const std::string& name,
                        const nlohmann::json& arguments);

/// Signs in as `customId` and stores `parts` values of a little under 4 MiB each, so that the player's data is about
/// `parts` x 4 MiB; each value fits within one request's limit.
Player SignInLarge(httplib::Client& client, const std::string& customId, int parts);

}  // namespace quillon::load
