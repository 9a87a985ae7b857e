/*
 * Passes analytics events on to the event service, which Initialize sets up once its dependencies
 * are found to be available.
 */
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "services/events/IEventAnalyticsService.h"

namespace quillon {

class FirebaseAnalyticsAdapter final : public IFirebaseAnalyticsAdapter, public TaskOwner {
public:
    explicit FirebaseAnalyticsAdapter(std::shared_ptr<IEventAnalyticsService> service) : service_(std::move(service)) {}

    // The user ID is taken by value, so it outlives the wait for the dependencies. If they are not
    // available, neither the ID nor the collection setting reaches the service.
    Task<> Initialize(std::string userId, bool collectionEnabled) override {
        const DependencyStatus status = co_await service_->CheckAndFixDependenciesAsync();
        if (status != DependencyStatus::Available) {
            log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
            co_return;
        }
        service_->SetUserId(userId);
        service_->SetCollectionEnabled(collectionEnabled);
    }

    // These two overloads hide the three-argument LogEvent of the interface, which can be called
    // only through IFirebaseAnalyticsAdapter.
    void LogEvent(const std::string& eventName) override {
        service_->LogEvent(eventName, {});
        log::Info("FirebaseEventSent: {}", eventName);
    }

    void LogEvent(const std::string& eventName, const RecordFields& parameters) override {
        service_->LogEvent(eventName, parameters);
    }

private:
    std::shared_ptr<IEventAnalyticsService> service_;
};

}  // namespace quillon
