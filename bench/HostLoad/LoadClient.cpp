#include "bench/HostLoad/LoadClient.h"

#include <stdexcept>

namespace quillon::load {

std::unique_ptr<httplib::Client> Connect(const Target& target) {
    auto client = std::make_unique<httplib::Client>(target.origin);
    if (!target.caFile.empty()) client->set_ca_cert_path(target.caFile.c_str());
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    client->set_write_timeout(10);
    return client;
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

}  // namespace quillon::load
