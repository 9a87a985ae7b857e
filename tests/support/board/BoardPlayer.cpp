/*
 * Plays a board through pointer input, checking the outcome in the game's models. `Press`, `Move`
 * and `Release` feed the scene's input and then call `step_`, which has to advance the game for
 * anything to change. `PlaceOne` joins them into a full drag, and `SolveColor` and `SolveLevel`
 * repeat it. Waiting goes through `StepUntil`, so a board that gets stuck ends in an exception.
 */
#include "tests/support/board/BoardPlayer.h"

#include <algorithm>

#include <fmt/format.h>

namespace quillon {

using enum PolyominoGamePosition;

BoardPlayer::BoardPlayer(Container& game, std::function<void()> step, std::string_view module)
    : scene_(game.Resolve<Scene>()),
      state_(game.Resolve<Container>(module)->Resolve<GameStateModel>()),
      table_(game.Resolve<Container>(module)->Resolve<GameTableModel>()),
      step_(std::move(step)) {}

void BoardPlayer::Press(Vec2 point) {
    scene_->GetInput().FeedPointerMove(point);
    scene_->GetInput().FeedPointerButton(true);
    step_();
}

void BoardPlayer::Move(Vec2 point) {
    scene_->GetInput().FeedPointerMove(point);
    step_();
}

void BoardPlayer::Release() {
    scene_->GetInput().FeedPointerButton(false);
    step_();
}

void BoardPlayer::Settle() {
    StepUntil("the pieces to rest", [&] { return !state_->isMovingPoly; });
}

// Covers the selected colour only; one without an entry in the table gives an empty list.
Polies BoardPlayer::Pieces(PolyominoGamePosition position) const {
    Polies pieces;
    const auto color = table_->Polyominoes().find(state_->ColorIndex.Value());
    if (color == table_->Polyominoes().end()) return pieces;
    for (const PolyLocation& piece : color->second) {
        if (piece.gamePosition == position) pieces.push_back(piece.poly);
    }
    return pieces;
}

Handle<IPolyHolder> BoardPlayer::Held() const {
    for (const auto position : {Table, Grid}) {
        for (const auto& piece : Pieces(position)) {
            if (piece->Model().motion == PolyMotion::Held) return piece;
        }
    }
    return nullptr;
}

// A place is free when none of its cells is filled, and it fits when its header has the piece's
// shape name.
Handle<IGridCell> BoardPlayer::FreePlaceFor(IPolyHolder& piece) const {
    for (const auto& [header, cells] : table_->GetHeadersByColor(piece.Model().colorIndex)) {
        const bool free = std::ranges::none_of(cells, [](const auto& cell) { return cell->IsFilled(); });
        if (free && header->ShapeName() == piece.Model().shapeName) return header;
    }
    throw std::runtime_error("No place is free for " + piece.Model().polyName);
}

// The button stays down whether or not a piece was taken, so the caller must call `Release`. The
// result is null if nothing is held.
Handle<IPolyHolder> BoardPlayer::Take(const IPolyHolder& piece) {
    Press(piece.HeaderPolyCell()->WorldPosition());
    return Held();
}

void BoardPlayer::CarryTo(Vec2 point) {
    // By then it has its full size, and keeps its distance from the pointer.
    step_();
    // Shifts the pointer by what the header cell still lacks. With the pointer at (100, 100), the
    // header at (90, 130) and the goal at (200, 200), it moves to (210, 170).
    Move(scene_->GetInput().PointerPosition() + point - Held()->HeaderPolyCell()->WorldPosition());
    // The screen's edge may have held it back at first.
    const PolyModel& model = Held()->Model();
    const Vec2 aim = model.startMovePosition + model.cachedDelta;
    // The position the whole piece needs for its header to lie on `point`. If the model aims more
    // than one unit away from it, a second move makes up the difference.
    const Vec2 wanted = point + Held()->Position() - Held()->HeaderPolyCell()->WorldPosition();
    if (distance(aim, wanted) > 1) Move(scene_->GetInput().PointerPosition() + wanted - aim);
}

Handle<IPolyHolder> BoardPlayer::PlaceOne() {
    std::size_t attempt = 0;
    StepUntil("a piece that can be taken", [&] {
        const Polies waiting = Pieces(Table);
        if (waiting.empty()) return false;
        // Each try takes the next waiting piece, starting over after the last: with three, the
        // order is 0, 1, 2, 0. A press that took nothing is released, so that the next try is a
        // new press.
        if (!Take(*waiting[attempt++ % waiting.size()])) Release();
        return static_cast<bool>(Held());
    });

    // Kept from before the release, as `Held` finds a piece only while its motion is `Held`.
    auto piece = Held();
    const auto header = FreePlaceFor(*piece);
    CarryTo(*header);
    Release();
    if (!piece->IsSnapped() || piece->HeaderPolyCell()->NearestGridCell() != header) {
        throw std::runtime_error(fmt::format("{} missed its place in {}", piece->Model().polyName, state_->levelId));
    }
    return piece;
}

void BoardPlayer::SolveColor() {
    const int colorIndex = state_->ColorIndex.Value();
    while (!table_->IsAllPoliesPlaced(colorIndex)) PlaceOne();
}

void BoardPlayer::SolveLevel(const std::function<void(int colorIndex)>& selectColor) {
    StepUntil("the level to begin", [&] { return state_->State.Value() == GameState::Playing; });
    while (table_->GetPoliesCount(Table) > 0) {
        // Asks for a colour only when the selected one has no piece waiting. Without
        // `selectColor`, the selection has to change by other means, or `PlaceOne` throws after
        // its wait.
        if (selectColor && Pieces(Table).empty()) {
            const auto unfinished = [&](const auto& color) { return !table_->IsAllPoliesPlaced(color.first); };
            selectColor(std::ranges::find_if(table_->Polyominoes(), unfinished)->first);
        }
        PlaceOne();
    }
}

void BoardPlayer::StepUntil(std::string_view what, const std::function<bool()>& condition) const {
    // The condition is tested before each step, so one that already holds costs none. After 60 *
    // 60 = 3600 steps in vain it throws.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == 60 * 60) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        step_();
    }
}

}  // namespace quillon
