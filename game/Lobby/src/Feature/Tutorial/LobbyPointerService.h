#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"

namespace quillon {

class INavigation;
class Input;
class Scene;

/// Points at the selected puzzle when the player has done nothing for a while.
class LobbyPointerService : public TaskOwner {
public:
    /// Gives the selected puzzle's card, if there is one.
    using SelectedCard = std::function<Handle<Node>()>;

    LobbyPointerService(std::shared_ptr<INavigation> navigation, std::shared_ptr<Scene> scene)
        : navigation_(std::move(navigation)), scene_(std::move(scene)) {}

    /// The wait begins whenever a window closes and leaves `ableRoute` on top, and ends when one opens.
    void Initialize(StaticHandPrefab staticHandPointerPrefab, SelectedCard selectedCard, Route ableRoute,
                    int fingerSortOrder);
    /// Starts the idle wait anew. It does not hide a hand that is showing.
    void OnScrolled();
    void Dispose();

private:
    void OnWindowOpen(Route route);
    void OnWindowClose(Route route);
    void DisposeLoopTokenSource();
    Task<> RunHintPointerLoopAsync(CancellationToken token);
    Task<bool> CheckIdleTimePassedAsync(CancellationToken token);
    Task<> ShowPointerAsync(CancellationToken token);
    Task<> WaitForInputAsync(const CancellationToken& token) const;

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<Scene> scene_;
    StaticHandPrefab staticHandPointerPrefab_;
    SelectedCard selectedCard_;
    std::optional<StaticHandPointerService> staticHandPointerService_;
    /// There is one for as long as the loop runs.
    std::optional<CancellationSource> loopAnimationTokenSource_;
    int fingerSortOrder_ = 0;
    /// Has a value during the idle wait.
    std::optional<bool> scrollHasBeenChanged_;
    Route ableRoute_;
    std::vector<Route> openedRoutes_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
