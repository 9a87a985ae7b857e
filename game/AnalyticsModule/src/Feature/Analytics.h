/*
 * Forwards product analytics calls to one shared service, which has to be non-null because no
 * method checks it. The only other state is the debug flag, which InitAmplitude reads to choose
 * the key and the tester mark. User properties, revenue and events pass straight through, whether
 * or not the service has been started.
 */
#pragma once

#include <memory>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"

namespace quillon {

class Analytics final : public IAnalytics {
public:
    static constexpr auto IsTestUser = "is test user";

    explicit Analytics(std::shared_ptr<IProductAnalyticsService> amplitude) : amplitude_(std::move(amplitude)) {}

    void InitAmplitude(const std::string& productionKey, const std::string& developmentKey) override;
    // Takes effect at the next InitAmplitude, so set it first.
    void SetDebugStatus(bool isDebug) override { isDebug_ = isDebug; }
    void SwitchToDevEnvironment(const std::string& developmentKey) override;
    // InitAmplitude turns logging on, so a false passed before it does not last.
    void EnableLogging(bool enabled) override { amplitude_->SetLogging(enabled); }

    void SetUserId(const std::string& userId) override { amplitude_->SetUserId(userId); }
    void SetUserProperty(const std::string& name, const RecordValue& value) override {
        amplitude_->SetUserProperty(name, value);
    }
    void AddUserProperty(const std::string& name, const RecordValue& amount) override {
        amplitude_->AddUserProperty(name, amount);
    }
    void SetOnce(const std::string& name, const std::string& value) override {
        amplitude_->SetUserPropertyOnce(name, value);
    }

    void LogRevenue(const Revenue& revenue) override { amplitude_->LogRevenue(revenue); }
    // Hides the interface's three-argument overload and its default argument; call through
    // IAnalytics to use them.
    void SendEvent(const std::string& eventName, const RecordFields& parameters) override {
        amplitude_->LogEvent(eventName, parameters);
    }

private:
    std::shared_ptr<IProductAnalyticsService> amplitude_;
    bool isDebug_ = false;
};

}  // namespace quillon
