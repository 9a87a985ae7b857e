/*
 * Records in the preferences that the game has been started, by setting one key to 1 and leaving
 * it alone from then on.
 */
#pragma once

#include <memory>

#include "engine/storage/IPreferences.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"

namespace quillon {

/// Until a start-up has come this far, every launch is the first.
class CheckFirstStartCommand final : public ICommand {
public:
    explicit CheckFirstStartCommand(std::shared_ptr<IPreferences> preferences) : preferences_(std::move(preferences)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        // Any number but 1 counts as not yet recorded. Later launches find the 1 and write
        // nothing.
        if (preferences_->GetInt(ISessionModel::FirstStartKey) != 1)
            preferences_->SetInt(ISessionModel::FirstStartKey, 1);
        co_return;
    }

private:
    std::shared_ptr<IPreferences> preferences_;
};

}  // namespace quillon
