/*
 * Forwards analytics calls to the shared `Records`, with one switch, `collecting_`, that decides
 * whether events get through. User ids and the switch itself are written in either state.
 */
#pragma once

#include <memory>

#include "engine/tasks/Waits.h"
#include "services/events/IEventAnalyticsService.h"
#include "services/records/Records.h"

namespace quillon {

/// Writes every call to records/events.jsonl.
class LocalEventAnalytics final : public IEventAnalyticsService, public TaskOwner {
public:
    explicit LocalEventAnalytics(std::shared_ptr<Records> records) : records_(std::move(records)) {}

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        co_await NextFrame();
        co_return DependencyStatus::Available;
    }

    void SetUserId(const std::string& userId) override { records_->Write(Service, "setUserId", userId); }

    void SetCollectionEnabled(bool enabled) override {
        collecting_ = enabled;
        records_->Write(Service, "setCollectionEnabled", {}, {{"value", enabled}});
    }

    void LogEvent(const std::string& name, const RecordFields& parameters) override {
        // Dropped events are not kept for later: after off, "win", on, "lose", the records hold
        // both switches and "lose", but no "win".
        if (collecting_) records_->Write(Service, "event", name, parameters);
    }

private:
    static constexpr auto Service = "events";

    std::shared_ptr<Records> records_;
    bool collecting_ = true;
};

}  // namespace quillon
