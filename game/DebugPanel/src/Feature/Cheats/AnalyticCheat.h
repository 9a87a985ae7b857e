/*
 * Adds one console action that logs a fixed test event through the Firebase adapter, to check by
 * hand that events get through.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"

namespace quillon {

class AnalyticCheat final : public IDebugCheat {
public:
    AnalyticCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<IFirebaseAnalyticsAdapter> analytics)
        : console_(std::move(console)), analytics_(std::move(analytics)) {}

    void Initialize() override {
        // The action holds the adapter itself and not `this`, so the entry does not depend on this
        // object's lifetime.
        console_->AddEntry(OptionEntry::MakeAction(
            "SendTestFirebaseEvent", [analytics = analytics_] { analytics->LogEvent("test_event"); }, "Analytic", 0));
    }

private:
    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<IFirebaseAnalyticsAdapter> analytics_;
};

}  // namespace quillon
