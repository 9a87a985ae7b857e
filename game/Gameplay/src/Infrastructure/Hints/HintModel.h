#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

struct GameSettings;
class GameTableModel;

/// Which places of the level have been hinted. A place is named by its header cell, a colour by its origin index.
class HintModel {
public:
    HintModel(std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<GameSettings> gameSettings)
        : gameTableModel_(std::move(gameTableModel)), gameSettings_(std::move(gameSettings)) {}

    ReactiveProperty<bool> HintButtonVisibility{true};
    Event<bool> OnFreeHintStateChanged;
    /// The colour, and its places that have just been hinted.
    Event<int, GridCells> OnOutlineEnabled;

    /// Forgets the hints of the level before.
    void Initialize(int colorsCount, const GridCells& headerGridCells);

    int UsedHintCount() const { return usedHintCount_; }
    /// A hint then shows one place and carries a piece there, instead of showing all places of the colour.
    bool IsSingleHintFeatureEnabled() const { return isSingleHintFeatureEnabled_; }

    void SetFreeHintsState(bool isFree) const { OnFreeHintStateChanged.Raise(isFree); }

    // For a colour that the level lacks, these log an error and do nothing.
    /// Counts as one hint, whatever the number of places.
    void SetOutlineEnabledForGridHeader(int colorIndex, const GridCells& headerCells);
    bool IsAllOutlineEnabled(int colorIndex) const;
    bool IsAnyOutlineEnabled(int colorIndex) const;

    // And these throw.
    bool CanUseHintForColor(int colorIndex) const;
    GridCells GetHighlightedHeaders(int colorIndex) const { return Headers(colorIndex, true); }
    bool IsHeaderGridCellHinted(const Handle<IGridCell>& headerGridCell) const;
    /// The places that the right piece fills although they were never hinted.
    GridCells GetHiddenCorrectlyInsertedGridHeaders(int colorIndex) const;

private:
    struct Place {
        Handle<IGridCell> header;
        bool hinted = false;
    };

    bool CanCheck(int colorIndex) const;
    GridCells Headers(int colorIndex, bool hinted) const;

    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::map<int, std::vector<Place>> enabledOutline_;
    int usedHintCount_ = 0;
    bool isSingleHintFeatureEnabled_ = false;
};

}  // namespace quillon
