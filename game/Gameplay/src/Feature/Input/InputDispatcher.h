#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tasks/TaskOwner.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"

namespace quillon {

struct GameStateModel;
class INavigation;
class Scene;

/// The board's only reader of the pointer. It moves nothing itself: the pieces listen and decide.
class InputDispatcher final : public IInputDispatcher, public TaskOwner {
public:
    /// No piece is taken by a press that also hits a node of this layer.
    static constexpr std::string_view TutorialBlockerLayerName = "TutorialBlocker";

    InputDispatcher(std::shared_ptr<INavigation> navigation, std::shared_ptr<GameStateModel> gameStateModel)
        : navigation_(std::move(navigation)), gameStateModel_(std::move(gameStateModel)) {}

    /// Starts a level with nothing held and nothing blocked, however the one before ended.
    void Initialize(Node& tableRect) override;
    Task<> StartWorkingLoop(CancellationToken token) override;
    bool IsInputUnderTable(const Node& polyRect) const override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    void ReadPointer(Scene& scene);
    void HandleClick(Scene& scene);
    void HandleRelease();
    void ResetMouseDelta() { lastMousePosition_.reset(); }
    bool IsPlaying() const;
    void OnWindowOpened(const Route& route);
    void OnWindowClosed(const Route& route);

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    Handle<IPolyHolder> holdPoly_;
    /// None before the first frame of a movement.
    std::optional<Vec2> lastMousePosition_;
    Handle<Node> table_;
    /// Those that have opened during play and are still open.
    std::vector<Route> popups_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
