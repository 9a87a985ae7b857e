/*
 * Adds two actions to the options console that open the update popup and the forced update popup.
 * Both run the same coroutine, which hands the route it was given to the navigation service with
 * one fixed set of parameters.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "engine/tasks/TaskOwner.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

/// Opens the update popups, with no store link behind them.
class PopupsCheat final : public IDebugCheat, public TaskOwner {
public:
    static constexpr auto Category = "Popups";

    PopupsCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<INavigation> navigation)
        : console_(std::move(console)), navigation_(std::move(navigation)) {}

    void Initialize() override {
        // A console action is a plain callback and can't await, so the task is detached and
        // nothing here learns when the navigation ends. The entries capture `this`, so the cheat
        // must outlive them.
        console_->AddEntry(OptionEntry::MakeAction(
            "ShowUpdate", [this] { OpenAsync(NavigationRoutes::UpdatePopup).Detach(); }, Category, 0));
        console_->AddEntry(OptionEntry::MakeAction(
            "ShowForceUpdate", [this] { OpenAsync(NavigationRoutes::ForceUpdatePopup).Detach(); }, Category, 0));
    }

private:
    Task<> OpenAsync(Route route) {
        // The URL key is passed with an empty string and not left out.
        co_await navigation_->Navigate(route, {.parameters = {{NavigationParams::GoToUrlKey, std::string()}},
                                               .releaseMemory = true,
                                               .popupLayer = PopupLayer::Top,
                                               .dontDestroyOnSceneLoad = false});
    }

    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<INavigation> navigation_;
};

}  // namespace quillon
