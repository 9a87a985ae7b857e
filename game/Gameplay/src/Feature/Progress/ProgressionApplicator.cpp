/*
 * Restores a saved board when a level starts and then keeps the saved copy up to date.
 * ApplyProgression subscribes to the table and the game state, then lays the saved pieces through
 * TryRestore. Table changes pass through the builder to the saver, and a win replaces the saved
 * pieces with a completion mark. Dispose ends all this.
 */
#include "game/Gameplay/src/Feature/Progress/ProgressionApplicator.h"

#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

void ProgressionApplicator::ApplyProgression() {
    // The handlers below use the builder, so it has to exist before they are subscribed.
    builder_ = std::make_unique<ProgressionBuilder>(gameTableModel_);
    const LevelFieldProgression saved = levelProgressSaver_->Load(gameStateModel_->puzzleId, gameStateModel_->levelId);
    // Subscribed before the pieces are laid, so that table updates raised by the restore reach the
    // builder too.
    subscriptions_ +=
        gameTableModel_->OnTableUpdated.Subscribe([this](int, float, const Polies& moved) { OnTableUpdated(moved); });
    subscriptions_ += gameStateModel_->State.AddListener(
        [this](GameState state) {
            if (state == GameState::Win) SaveWin();
        },
        false);
    // Without a saved grid the board stays as it is, but the subscriptions remain.
    if (!saved.grid) return;
    for (const std::string& item : *saved.grid) {
        if (!TryRestore(InsertedHeaderShape::ParseString(item))) {
            TagLogger::LogWarning(LogTag::ProgressSaver, fmt::format("The saved piece \"{}\" does not fit {}", item,
                                                                     gameStateModel_->levelId));
        }
    }
}

void ProgressionApplicator::Dispose() {
    // The handlers go first, since they would otherwise reach a builder that is gone.
    subscriptions_.Clear();
    builder_.reset();
}

bool ProgressionApplicator::TryRestore(const InsertedHeaderShape& saved) const {
    const auto color = gameTableModel_->Polyominoes().find(saved.colorIndex);
    if (color == gameTableModel_->Polyominoes().end()) return false;
    // Pieces that have left the tray are passed over, so two saved pieces of the same shape need
    // two pieces in it.
    const auto piece = std::ranges::find_if(color->second, [&](const PolyLocation& location) {
        return location.gamePosition == PolyominoGamePosition::Table &&
               location.poly->Model().shapeName == saved.shapeId;
    });
    if (piece == color->second.end() || saved.gridPosition.y < 0) return false;

    const GridRows& field = gameTableModel_->GetGridCells();
    // Saved rows count down from 0, while field rows go negative. A saved (3, 2) is looked up at
    // (3, -2), and a cell at (1, 0) in the piece then needs (4, -2).
    const auto header = CellAt(field, {saved.gridPosition.x, -saved.gridPosition.y});
    if (!header) return false;
    GridCells place;
    for (const auto& cell : piece->poly->Cells()) {
        const auto target = CellAt(field, header->CellPosition() + cell->CellPosition());
        // Returns before anything is moved, so a piece that fits only in part stays whole in the
        // tray.
        if (!target || target->ColorIndex() != saved.colorIndex || target->IsFilled()) return false;
        place.push_back(target);
    }
    piece->poly->InsertCellsIntoGrid(place);
    return true;
}

void ProgressionApplicator::OnTableUpdated(const Polies& movedPolies) {
    // The builder is updated in every state, but the result is saved only during play.
    const auto progress = builder_->UpdateProgression(movedPolies);
    // A piece that comes to rest after the win must not reopen the level.
    if (progress && gameStateModel_->State.Value() == GameState::Playing) {
        levelProgressSaver_->UpdateProgressAndSave(gameStateModel_->puzzleId, gameStateModel_->levelId, *progress,
                                                   false);
    }
}

void ProgressionApplicator::SaveWin() const {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    levelProgressSaver_->RemoveLevelFromProgress(progression, gameStateModel_->puzzleId, gameStateModel_->levelId,
                                                 builder_->TotalCount());
    userProfile_->SetGenericPuzzlesProgression(progression);
    // Raised after the profile has been set, so listeners can already read the win from it.
    OnFinishGameProgressSaved.Raise();
}

}  // namespace quillon
