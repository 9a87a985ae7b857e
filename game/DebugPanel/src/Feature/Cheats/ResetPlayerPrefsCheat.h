/*
 * Adds one console action that deletes all stored preferences. The action captures the shared
 * preferences and not the cheat, so it needs no living cheat. Unlike the resets of
 * UserProfileCheat, it neither touches the profile nor quits the game.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "engine/storage/IPreferences.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"

namespace quillon {

class ResetPlayerPrefsCheat final : public IDebugCheat {
public:
    ResetPlayerPrefsCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<IPreferences> preferences)
        : console_(std::move(console)), preferences_(std::move(preferences)) {}

    void Initialize() override {
        console_->AddEntry(OptionEntry::MakeAction(
            "Reset Player Prefs", [preferences = preferences_] { preferences->DeleteAll(); }, "General", 0));
    }

private:
    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<IPreferences> preferences_;
};

}  // namespace quillon
