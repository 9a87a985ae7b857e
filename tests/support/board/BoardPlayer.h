#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Scene.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

/// Plays the level that is open with the pointer alone, as one who knows the solution. Points are in canvas units.
/// Whatever it cannot do throws. Link `test_board`.
///
///     BoardPlayer(driver->GetContainer(), [this] { Step(); }).SolveLevel();
class BoardPlayer {
public:
    /// `step` runs one frame. The tutorial's board is in "TutorialGameplayModule".
    BoardPlayer(Container& game, std::function<void()> step, std::string_view module = "GameplayModule");

    // Each runs the frame that sees it.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Runs frames until no piece moves.
    void Settle();

    /// The selected colour's pieces that lie there.
    Polies Pieces(PolyominoGamePosition position) const;
    /// Empty when the hand is.
    Handle<IPolyHolder> Held() const;
    /// The header of a place of that piece's shape and colour on which nothing lies.
    Handle<IGridCell> FreePlaceFor(IPolyHolder& piece) const;

    /// Presses on its header, and answers what that has taken: nothing, the piece, or one that covers it.
    Handle<IPolyHolder> Take(const IPolyHolder& piece);
    /// Moves the pointer until the held piece's header is at that point.
    void CarryTo(Vec2 point);
    void CarryTo(const IGridCell& header) { CarryTo(header.Rect().WorldPosition()); }

    /// Drags a piece from the tray to where it belongs. It waits until one can be taken.
    Handle<IPolyHolder> PlaceOne();
    /// Places the rest of the selected colour.
    void SolveColor();
    /// Colour after colour. With no `selectColor`, it waits for the game to select the next.
    void SolveLevel(const std::function<void(int colorIndex)>& selectColor = {});

private:
    void StepUntil(std::string_view what, const std::function<bool()>& condition) const;

    std::shared_ptr<Scene> scene_;
    std::shared_ptr<GameStateModel> state_;
    std::shared_ptr<GameTableModel> table_;
    std::function<void()> step_;
};

}  // namespace quillon
