/*
 * Sends install attribution events as ordered pairs of strings. PurchaseStatusEvent turns a
 * product and a status into a name and parameters, then goes through SendEvent, so one check there
 * decides whether an event leaves. A dropped event is not logged either.
 */
#include "game/AnalyticsModule/src/Feature/AppsFlyerAnalytics.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"

namespace quillon {
namespace {

// A value outside the enum gives an empty name. With no default case, compilers can warn when a
// new status is left out.
std::string EventNameOf(AppsFlyerPurchaseStatus status) {
    switch (status) {
        case AppsFlyerPurchaseStatus::Initiated: return "af_initiated_checkout";
        case AppsFlyerPurchaseStatus::Completed: return "af_purchase";
        case AppsFlyerPurchaseStatus::Cancelled: return "purchase_cancelled";
        case AppsFlyerPurchaseStatus::Failed: return "purchase_failed";
    }
    return {};
}

}  // namespace

void AppsFlyerAnalytics::SendEvent(const std::string& eventName, const Parameters& parameters) {
    if (!CanSentEventsToAppsflyer()) return;
    RecordFields fields;
    for (const auto& [name, value] : parameters) fields.push_back({name, value});
    service_->SendEvent(eventName, fields);
    log::Info("AppsFlyerEventSent: {}{}", eventName, parameters.empty() ? "" : fmt::format(" {}", parameters));
}

void AppsFlyerAnalytics::PurchaseStatusEvent(const PurchasedProduct& product, AppsFlyerPurchaseStatus status,
                                             const std::string& contentType) {
    // At most six decimals, so 1.99 goes out as "1.99".
    const std::string price = FormatNumber(product.localizedPrice, {.mostDecimals = 6});
    Parameters parameters{{"af_price", price},
                          {"af_currency", product.isoCurrencyCode},
                          {"af_quantity", "1"},
                          {"af_content_type", contentType},
                          {"af_content_id", product.storeId}};
    // Only a completed purchase counts as revenue. The entry goes in front of af_price, and a test
    // pins that order.
    if (status == AppsFlyerPurchaseStatus::Completed) parameters.emplace(parameters.begin(), "af_revenue", price);
    SendEvent(EventNameOf(status), parameters);
}

}  // namespace quillon
