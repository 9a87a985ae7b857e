#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"

namespace quillon {

class IAnalytics;
class IDailyModel;
class INavigation;
class LobbyLevelsModel;

/// The calendar's step: opens it when it is due, and then shows the puzzles that it handed out.
class DailyRewardPopUpCaller final : public ILobbyPopUpAnimationCaller, public TaskOwner {
public:
    DailyRewardPopUpCaller(std::shared_ptr<INavigation> navigation, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                           std::shared_ptr<IDailyModel> dailyModel, std::shared_ptr<IAnalytics> analytics,
                           bool triggeredByButton, bool isCallFromAppStart, bool lobbyTutorialCompleted);

    /// Always after a tap on the icon; otherwise when the calendar has not been seen this week, or at start-up
    /// while a day waits to be collected.
    bool CanShowDailyPopUp() const;

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    Task<> LoadLimitedSpriteAsync(std::string name, CompletionSource<Sprite> completion, CancellationToken token);
    void SendPopupShownAnalytics() const;

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IDailyModel> dailyModel_;
    std::shared_ptr<IAnalytics> analytics_;
    bool triggeredByButton_;
    bool isCallFromAppStart_;
    bool lobbyTutorialCompleted_;
    std::optional<CompletionSource<Sprite>> spriteLoadedCompletion_;
};

}  // namespace quillon
