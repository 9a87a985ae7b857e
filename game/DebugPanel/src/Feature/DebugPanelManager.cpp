/*
 * Switches the options panel on when the debug arguments hold the right key and value, then lets
 * the cheats fill the console. Afterwards it links itself to the gameplay cheat, whose events it
 * passes on or stores.
 */
#include "game/DebugPanel/src/Feature/DebugPanelManager.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/DebugPanel/src/Feature/Cheats/GameplayCheat.h"
#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"

namespace quillon {

void DebugPanelManager::InitDebugPanel() {
    // A repeated call would add the entries and subscriptions a second time.
    if (isInitialized_) return;
    const auto arguments = debugMode_->GetDebugModeArguments();
    const auto value = arguments.find(DebugModeKey);
    if (value == arguments.end()) return;
    // An absent key is silent, but a key with another value is logged.
    if (value->second != EnabledValue) {
        LogIgnoredArgument(DebugModeKey, value->second, "\"enabled\"", "the game has no options panel");
        return;
    }

    console_->Initialize();
    InitializeCheats();
    isInitialized_ = true;
}

void DebugPanelManager::InitializeCheats() {
    // A cheat that throws is logged and passed over, so the rest still get their entries.
    for (const auto& cheat : cheats_) {
        try {
            cheat->Initialize();
        } catch (const std::exception& error) {
            // Through a reference to a polymorphic object, typeid gives the concrete cheat's type.
            const IDebugCheat& failed = *cheat;
            log::Error("Cheat {} failed with exception: {}", TypeName(typeid(failed)), error.what());
        }
    }

    for (const auto& cheat : cheats_) {
        gameplayCheat_ = std::dynamic_pointer_cast<GameplayCheat>(cheat);
        if (gameplayCheat_) break;
    }
    if (!gameplayCheat_) return;
    gameplayCheatSubscriptions_ += gameplayCheat_->OnWinClicked.Subscribe([this] { OnCheatWin.Raise(); });
    gameplayCheatSubscriptions_ +=
        gameplayCheat_->OnDividersAmountChanged.Subscribe([this](float amount) { dividerAmount_ = amount; });
    // The event tells only of changes, so the starting amount is read here.
    dividerAmount_ = gameplayCheat_->DividerAmount();
}

}  // namespace quillon
