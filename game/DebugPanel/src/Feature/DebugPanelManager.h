/*
 * Declares the panel provider that stays off until InitDebugPanel accepts the launch argument.
 * Once on, it stands between the game and the gameplay cheat: callers see the win event and the
 * divider amount without knowing about cheats.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/console/OptionsConsole.h"
#include "engine/core/Subscription.h"
#include "engine/inject/Lifecycle.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"

namespace quillon {

// A forward declaration is enough, as the header only holds a shared pointer to it.
class GameplayCheat;

/// Fills the options console with every cheat's entries, when the launch link asks for it.
class DebugPanelManager final : public IDebugPanelProvider, public IDisposable {
public:
    static constexpr auto DebugModeKey = "debug_panel";
    /// The one value that switches the panel on, exactly.
    static constexpr auto EnabledValue = "enabled";

    DebugPanelManager(std::shared_ptr<IDebugMode> debugMode, std::shared_ptr<OptionsConsole> console,
                      std::vector<std::shared_ptr<IDebugCheat>> cheats)
        : debugMode_(std::move(debugMode)), console_(std::move(console)), cheats_(std::move(cheats)) {}

    bool IsInitialized() const override { return isInitialized_; }
    void InitDebugPanel() override;
    float DividerAmount() const override { return dividerAmount_; }

    // The handlers capture this manager, so they must be gone before it is.
    void Dispose() override { gameplayCheatSubscriptions_.Clear(); }

private:
    void InitializeCheats();

    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<OptionsConsole> console_;
    std::vector<std::shared_ptr<IDebugCheat>> cheats_;
    // Null until the panel is on, and after that too if no gameplay cheat is in the list.
    std::shared_ptr<GameplayCheat> gameplayCheat_;
    Subscriptions gameplayCheatSubscriptions_;
    bool isInitialized_ = false;
    // The last amount the gameplay cheat reported, kept so that readers need not reach the cheat.
    float dividerAmount_ = 0;
};

}  // namespace quillon
