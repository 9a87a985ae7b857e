/*
 * Adds two console actions that set one flag on the preload manager, off and on. The cheat keeps
 * no state of its own, so the manager's flag is the only record of the choice.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"

namespace quillon {

/// Switches the preloading of final pictures.
class SpriteLoadingCheat final : public IDebugCheat {
public:
    static constexpr auto Category = "Sprite Loading";

    SpriteLoadingCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<FinalImagePreloadManager> preloads)
        : console_(std::move(console)), preloads_(std::move(preloads)) {}

    // Both actions capture the shared manager and not the cheat, and thus keep the manager alive.
    // Pressing the same one twice changes nothing more.
    void Initialize() override {
        console_->AddEntry(OptionEntry::MakeAction(
            "Disable Preloading", [preloads = preloads_] { preloads->isPreloadAvailable = false; }, Category, 0));
        console_->AddEntry(OptionEntry::MakeAction(
            "Enable Preloading", [preloads = preloads_] { preloads->isPreloadAvailable = true; }, Category, 0));
    }

private:
    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<FinalImagePreloadManager> preloads_;
};

}  // namespace quillon
