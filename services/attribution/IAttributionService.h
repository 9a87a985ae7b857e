#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "services/records/RecordValue.h"

namespace quillon {

/// Hears how the game came to be installed or opened. Data is a JSON object; a failure is a message.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;

    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// One paid ad impression, as the service's ad-revenue log takes it.
struct AdRevenueReport {
    std::string monetizationNetwork;
    /// Which mediation platform served the ad.
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> additionalParameters;
};

/// Tells which campaign brought the player, and hears what became of them. Calls are accepted at any time.
class IAttributionService {
public:
    using CallbackData = std::map<std::string, std::string>;

    virtual ~IAttributionService() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    /// The receiver may be empty. It is called on a later frame than `Start`.
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            Handle<IConversionDataReceiver> receiver) = 0;
    virtual void Start() = 0;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const RecordFields& parameters) = 0;
    /// Writes to the service's own log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;

    /// The ad-revenue log. Reports made before its start are the service's affair.
    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool isDebug) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;

    /// The members of a callback's data that have a value, as texts. Nothing when it is no JSON object.
    virtual std::optional<CallbackData> ParseCallbackData(const std::string& data) const = 0;
};

}  // namespace quillon
