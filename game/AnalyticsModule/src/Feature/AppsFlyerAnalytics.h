/*
 * Guards the attribution service with three flags that start as false, so events flow until a
 * setter says otherwise. The status setters only store a flag, and SendEvent consults them at each
 * call; nothing is queued or resent when a flag changes.
 */
#pragma once

#include <memory>

#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "services/attribution/IAttributionService.h"

namespace quillon {

class AppsFlyerAnalytics final : public IAppsFlyerAnalytics {
public:
    explicit AppsFlyerAnalytics(std::shared_ptr<IAttributionService> service) : service_(std::move(service)) {}

    // Debug blocks by itself. Otherwise both user flags are needed: a tester who is not yet
    // initialized still sends, and stops sending after SetUserInitStatus(true).
    bool CanSentEventsToAppsflyer() const { return !isDebug_ && !(isUserInitialized_ && isTestUser_); }

    void SetUserInitStatus(bool isUserInitialized) override { isUserInitialized_ = isUserInitialized; }
    void SetUserTestStatus(bool isTestUser) override { isTestUser_ = isTestUser; }
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
    void PurchaseStatusEvent(const PurchasedProduct& product, AppsFlyerPurchaseStatus status,
                             const std::string& contentType) override;
    void SetUserId(const std::string& userId) override { service_->SetCustomerUserId(userId); }
    void SetDebugStatus(bool isDebug) override { isDebug_ = isDebug; }

private:
    std::shared_ptr<IAttributionService> service_;
    bool isUserInitialized_ = false;
    bool isTestUser_ = false;
    bool isDebug_ = false;
};

}  // namespace quillon
