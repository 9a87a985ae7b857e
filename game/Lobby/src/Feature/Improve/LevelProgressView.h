#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "game/Lobby/src/Feature/Improve/LevelProgressItem.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class CanvasGroup;
class LobbyJourneyModel;

/// A strip of one segment for each level of a puzzle, which may show the experience that levels earn.
class LevelProgressView final : public Component {
public:
    using ItemPosition = LevelProgressItem::ItemPosition;

    struct Parts {
        Template<LevelProgressItem> progressItemPrefab;
        /// Lays the segments out in a row.
        Handle<Node> content;
        Handle<quillon::CanvasGroup> canvasGroup;
    };

    explicit LevelProgressView(Parts parts) : parts_(std::move(parts)) {}

    /// Where each of that many segments stands.
    static std::vector<ItemPosition> Positions(int levelsCount);

    /// Lays out a segment for each level of the puzzle, one when there is no puzzle. Only the first call does.
    void Setup(const LobbyPuzzlePtr& puzzleData);
    /// The same, and marks the levels won in `puzzleProgress` and the experience that each level earns.
    void Setup(const LobbyPuzzlePtr& puzzleData, const PuzzleProgress& puzzleProgress,
               const LobbyJourneyModel& lobbyJourneyModel);

    quillon::CanvasGroup& CanvasGroup() const { return *parts_.canvasGroup; }
    /// In the order of the levels.
    const std::vector<std::pair<Handle<LevelProgressItem>, ItemPosition>>& Items() const { return *items_; }
    int CompletedLevels() const { return completedLevels_; }

private:
    Parts parts_;
    std::optional<std::vector<std::pair<Handle<LevelProgressItem>, ItemPosition>>> items_;
    std::optional<PuzzleProgress> puzzleProgress_;
    LobbyPuzzlePtr puzzleData_;
    const LobbyJourneyModel* lobbyJourneyModel_ = nullptr;
    int completedLevels_ = 0;
};

/// Fills `root` with a row of segments.
Handle<LevelProgressView> BuildLevelProgress(Node& root);

}  // namespace quillon
