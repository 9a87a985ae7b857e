#pragma once

#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

/// Follows where the pieces of one level lie on the field, in the form in which that is saved.
class ProgressionBuilder {
public:
    /// Once the board has its pieces.
    explicit ProgressionBuilder(std::shared_ptr<GameTableModel> gameTableModel);

    int TotalCount() const { return totalPoliesCount_; }
    /// The whole board, if these pieces' moves have changed it.
    std::optional<LevelFieldProgression> UpdateProgression(const Polies& movedPolies);

private:
    struct InsertedShape {
        Handle<IPolyHolder> poly;
        std::string item;
    };

    /// Whether that changed anything.
    bool Record(const Handle<IPolyHolder>& poly);
    /// Nothing for a piece in the tray.
    std::optional<std::string> ItemOf(const Handle<IPolyHolder>& poly) const;

    std::shared_ptr<GameTableModel> gameTableModel_;
    int totalPoliesCount_ = 0;
    std::vector<InsertedShape> insertedShapes_;
};

}  // namespace quillon
