#include "bench/HostLoad/LoadClient.h"

#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace quillon::load {

std::unique_ptr<httplib::Client> Connect(const Target& target, std::chrono::seconds patience) {
    auto client = std::make_unique<httplib::Client>(target.origin);
    if (!target.caFile.empty()) client->set_ca_cert_path(target.caFile.c_str());
    client->set_connection_timeout(patience / 2);
    client->set_read_timeout(patience);
    client->set_write_timeout(patience);
    return client;
}

bool Ping(httplib::Client& client, Latencies& latencies) {
    const auto start = Clock::now();
    const auto answer = client.Get("/ping");
    if (!answer || answer->status != 200) {
        latencies.Fail();
        return false;
    }
    latencies.Add(MillisecondsSince(start));
    return true;
}

void PingSteadily(httplib::Client& client, std::chrono::milliseconds beat, const std::function<bool()>& goOn,
                  Latencies& latencies) {
    for (auto next = Clock::now(); goOn(); next = std::max(next + beat, Clock::now())) {
        std::this_thread::sleep_until(next);
        if (!goOn()) break;
        Ping(client, latencies);
    }
}

Player SignIn(httplib::Client& client, const std::string& customId) {
    const nlohmann::json request{{"titleId", "A11CE"}, {"customId", customId}, {"createAccount", true}};
    const auto answer = client.Post("/api/Login", request.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("Cannot sign in as " + customId);
    const auto login = nlohmann::json::parse(answer->body);
    return {.id = login.at("playerId"), .ticket = login.at("ticket")};
}

std::optional<nlohmann::json> Call(httplib::Client& client, const Player& player, const std::string& name,
                                   const nlohmann::json& arguments) {
    const httplib::Headers headers{{"Authorization", "Bearer " + player.ticket}};
    const auto answer = client.Post("/api/" + name, headers, arguments.dump(), "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    return nlohmann::json::parse(answer->body);
}

std::string CallRequest(const Target& target, const Player& player, const std::string& name,
                        const nlohmann::json& arguments) {
    const std::string body = arguments.dump();
    return fmt::format(
        "POST /api/{} HTTP/1.1\r\nHost: {}\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        name, target.host, player.ticket, body.size(), body);
}

Player SignInLarge(httplib::Client& client, const std::string& customId, int parts) {
    const Player player = SignIn(client, customId);
    const std::string large((std::size_t{4} << 20U) - 1024, 'h');
    for (int part = 0; part < parts; ++part) {
        if (!Call(client, player, "UpdateUserData", {{"data", {{fmt::format("part{}", part), large}}}})) {
            throw std::runtime_error("Cannot store the data of " + customId);
        }
    }
    return player;
}

}  // namespace quillon::load
