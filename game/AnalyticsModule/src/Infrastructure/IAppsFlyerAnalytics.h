#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillon {

enum class AppsFlyerPurchaseStatus { Initiated = 0, Completed = 1, Cancelled = 2, Failed = 3 };

struct PurchasedProduct {
    std::string storeId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// Install attribution's events. A tester's are dropped once the user is known.
class IAppsFlyerAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAppsFlyerAnalytics() = default;

    virtual void SetUserInitStatus(bool isUserInitialized) = 0;
    virtual void SetUserTestStatus(bool isTestUser) = 0;

    virtual void SendEvent(const std::string& eventName, const Parameters& parameters = {}) = 0;
    void SendEvent(const std::string& eventName, std::string parameterName, std::string parameterValue) {
        SendEvent(eventName, Parameters{{std::move(parameterName), std::move(parameterValue)}});
    }
    virtual void PurchaseStatusEvent(const PurchasedProduct& product, AppsFlyerPurchaseStatus status,
                                     const std::string& contentType) = 0;

    /// Reaches the service for testers too.
    virtual void SetUserId(const std::string& userId) = 0;
    /// While set, no event is sent.
    virtual void SetDebugStatus(bool isDebug) = 0;
};

}  // namespace quillon
