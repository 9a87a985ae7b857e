#pragma once

#include <memory>
#include <optional>

#include "engine/inject/Lifecycle.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"

namespace quillon {

/// Starts the lobby tutorial, and shows a hand for each step that names something to press.
class GlobalLobbyTutorialService final : public IDisposable {
public:
    GlobalLobbyTutorialService(std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel,
                               std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IPreferences> preferences)
        : lobbyTutorialModel_(std::move(lobbyTutorialModel)),
          userProfile_(std::move(userProfile)),
          preferences_(std::move(preferences)) {}

    /// Once in a run. The saved step gives way to the old preference's: without that, the tutorial is finished.
    void Initialize(StaticHandPrefab staticHandPointerPrefab);
    /// Forgets the tutorial's step, and all progress in the puzzles.
    void ResetFirstChapter();
    void Dispose() override;

private:
    void OnStepChanged(LobbyTutorialStep step, const Handle<Node>& objectToPoint, int sortOrder, Vec2 offset);

    std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IPreferences> preferences_;
    StaticHandPrefab staticHandPointerPrefab_;
    std::optional<StaticHandPointerService> staticHandPointerService_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
