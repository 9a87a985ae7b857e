/*
 * Turns analytics calls into local records, which all pass through `Write`. The session flag
 * decides whether `Init` and `EndSession` write a session record, and the logging flag only
 * whether a log line goes with each record.
 */
#include "services/product/LocalProductAnalytics.h"

#include "engine/core/Log.h"

namespace quillon {

// The key is ignored. The flag is read at this moment, so switching session events on later gives
// an end without a start.
void LocalProductAnalytics::Init(const std::string&) {
    Write("init");
    if (tracksSessions_) Write("session", "start");
}

void LocalProductAnalytics::EndSession() {
    if (tracksSessions_) Write("session", "end");
}

void LocalProductAnalytics::SetUserId(const std::string& userId) {
    Write("setUserId", userId);
}

void LocalProductAnalytics::SetUserProperty(const std::string& name, const RecordValue& value) {
    Write("setUserProperty", name, {{"value", value}});
}

// Repeated calls are all recorded; nothing here keeps only the first.
void LocalProductAnalytics::SetUserPropertyOnce(const std::string& name, const RecordValue& value) {
    Write("setUserPropertyOnce", name, {{"value", value}});
}

// Records the amount to add, not a total.
void LocalProductAnalytics::AddUserProperty(const std::string& name, const RecordValue& amount) {
    Write("addUserProperty", name, {{"value", amount}});
}

void LocalProductAnalytics::LogEvent(const std::string& name, const RecordFields& properties) {
    Write("event", name, properties);
}

// The receipt and its signature are left out of the record. The extra data stays nested under one
// key, so its names cannot clash with the others.
void LocalProductAnalytics::LogRevenue(const Revenue& revenue) {
    Write("revenue", revenue.productId,
          {{"quantity", revenue.quantity},
           {"price", revenue.price},
           {"revenueType", revenue.revenueType},
           {"extraData", RecordValue(revenue.extraData)}});
}

void LocalProductAnalytics::Write(std::string_view call, std::string_view name, const RecordFields& data) {
    // The log line leaves out `data`, which goes to the record alone.
    if (logging_) log::Info("[Product analytics] {} {}", call, name);
    records_->Write("product", call, name, data);
}

}  // namespace quillon
