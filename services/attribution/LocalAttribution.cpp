/*
 * Stands in for an attribution service by writing what the game reports to the records, under one
 * service name. `Initialize` keeps the receiver and `Start` answers it a frame later with
 * conversion data built from a setting. `ParseCallbackData` turns such data back into plain texts.
 */
#include "services/attribution/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

constexpr auto Service = "attribution";

}  // namespace

// The media source is read once, here, so a later change of the setting has no effect on this
// object.
LocalAttribution::LocalAttribution(std::shared_ptr<Records> records, const std::shared_ptr<Settings>& settings)
    : records_(std::move(records)), mediaSource_(settings->GetString("local.mediaSource")) {}

// The key is left unnamed because it is neither kept nor written; only the app id reaches the
// records.
void LocalAttribution::Initialize(const std::string&, const std::string& appId,
                                  Handle<IConversionDataReceiver> receiver) {
    receiver_ = std::move(receiver);
    records_->Write(Service, "init", appId);
}

void LocalAttribution::Start() {
    records_->Write(Service, "start");
    DeliverConversionDataAsync().Detach();
}

void LocalAttribution::SetCustomerUserId(const std::string& userId) {
    records_->Write(Service, "setUserId", userId);
}

void LocalAttribution::SendEvent(const std::string& name, const RecordFields& parameters) {
    records_->Write(Service, "event", name, parameters);
}

void LocalAttribution::Log(const std::string& tag, const std::string& text) {
    if (isDebug_) log::Info("[Attribution] {} {}", tag, text);
}

void LocalAttribution::StartAdRevenue() {
    records_->Write(Service, "startAdRevenue");
}

void LocalAttribution::LogAdRevenue(const AdRevenueReport& report) {
    RecordFields extra;
    for (const auto& [name, value] : report.additionalParameters) extra.push_back({name, value});
    records_->Write(Service, "adRevenue", report.monetizationNetwork,
                    {{"mediationNetwork", report.mediationNetwork},
                     {"revenue", report.revenue},
                     {"currency", report.currency},
                     {"additionalParameters", RecordValue(std::move(extra))},
                     {"debug", adRevenueDebug_}});
}

std::optional<IAttributionService::CallbackData> LocalAttribution::ParseCallbackData(const std::string& data) const {
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // as nothing.
    const auto json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    CallbackData members;
    for (const auto& member : json.items()) {
        const auto& value = member.value();
        // A string is taken bare, as `dump` would add quotes. {"a":"x","n":5,"z":null} gives a as
        // x and n as 5, and leaves z out.
        if (!value.is_null()) members[member.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return members;
}

Task<> LocalAttribution::DeliverConversionDataAsync() {
    co_await NextFrame();
    auto data = nlohmann::json::object();
    if (!mediaSource_.empty()) data["media_source"] = mediaSource_;
    // Without a media source this sends "{}", which parses to an empty map and not to nothing.
    if (receiver_) receiver_->OnConversionDataSuccess(data.dump());
}

}  // namespace quillon
