#pragma once

#include <string>

#include "services/product/IProductAnalyticsService.h"

namespace quillon {

/// Product analytics. Parameters keep their order and their types:
///
///     analytics_->SendEvent(AnalyticEventNames::GalleryPopupShown, {{AnalyticParametersNames::GalleryType, type}});
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Starts the service, with the development key after `SetDebugStatus(true)`.
    virtual void InitAmplitude(const std::string& productionKey, const std::string& developmentKey) = 0;
    virtual void SetDebugStatus(bool isDebug) = 0;
    virtual void SwitchToDevEnvironment(const std::string& developmentKey) = 0;
    virtual void EnableLogging(bool enabled) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const RecordValue& value) = 0;
    /// Adds to a counter.
    virtual void AddUserProperty(const std::string& name, const RecordValue& amount) = 0;
    /// Sets a property that has no value yet.
    virtual void SetOnce(const std::string& name, const std::string& value) = 0;

    virtual void LogRevenue(const Revenue& revenue) = 0;
    virtual void SendEvent(const std::string& eventName, const RecordFields& parameters = {}) = 0;
    void SendEvent(const std::string& eventName, std::string parameterName, RecordValue parameter) {
        SendEvent(eventName, {{std::move(parameterName), std::move(parameter)}});
    }

    /// Retired: sends nothing.
    void SendEventOld(const std::string&, const RecordFields&, bool) {}
};

}  // namespace quillon
