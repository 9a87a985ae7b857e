/*
 * Records for each colour which of its places have been hinted, and works out from that whether
 * another hint is of use. `Initialize` has to run first for each level, because the other methods
 * look colours up in the map that it fills. Marking places also raises the event for the
 * listeners, while the questions are answered by filtering a colour's places by their flag.
 */
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

void HintModel::Initialize(int colorsCount, const GridCells& headerGridCells) {
    usedHintCount_ = 0;
    isSingleHintFeatureEnabled_ = gameSettings_->hintOnlyOnePiece == 1;
    enabledOutline_.clear();
    // Each colour gets an entry even without places, which is how `CanCheck` tells a known colour
    // from an unknown one. A count of 3 gives the keys 1, 2 and 3, and a header of any other
    // colour makes `at` throw below.
    for (int colorIndex = 1; colorIndex <= colorsCount; ++colorIndex) enabledOutline_.try_emplace(colorIndex);
    for (const auto& header : headerGridCells) enabledOutline_.at(header->ColorIndex()).push_back({header});
}

void HintModel::SetOutlineEnabledForGridHeader(int colorIndex, const GridCells& headerCells) {
    if (!enabledOutline_.contains(colorIndex)) {
        TagLogger::LogError(LogTag::Gameplay, fmt::format("Can't enable outline for color index: {}", colorIndex));
        return;
    }
    auto& places = enabledOutline_.at(colorIndex);
    for (const auto& header : headerCells) {
        // A place already listed only has its flag set, so hinting it again adds no second entry.
        // One not listed yet is appended.
        const auto known = std::ranges::find(places, header, &Place::header);
        (known != places.end() ? *known : places.emplace_back(header)).hinted = true;
    }
    // Counted before the event, so listeners already read the new number.
    ++usedHintCount_;
    OnOutlineEnabled.Raise(colorIndex, headerCells);
}

bool HintModel::IsAllOutlineEnabled(int colorIndex) const {
    // `CanCheck` must come first, since `Headers` throws for an unknown colour. A colour with no
    // places counts as fully outlined.
    return CanCheck(colorIndex) && Headers(colorIndex, false).empty();
}

bool HintModel::IsAnyOutlineEnabled(int colorIndex) const {
    return CanCheck(colorIndex) && !Headers(colorIndex, true).empty();
}

bool HintModel::CanUseHintForColor(int colorIndex) const {
    if (!isSingleHintFeatureEnabled_) return !IsAllOutlineEnabled(colorIndex);
    // The second list is a subset of the first, so it is shorter only if some unhinted place still
    // lacks its right piece. With 3 unhinted places, 2 of them filled correctly, 3 > 2 allows a
    // hint; with all 3 filled it does not.
    return Headers(colorIndex, false).size() > GetHiddenCorrectlyInsertedGridHeaders(colorIndex).size();
}

bool HintModel::IsHeaderGridCellHinted(const Handle<IGridCell>& headerGridCell) const {
    return headerGridCell && std::ranges::any_of(enabledOutline_.at(headerGridCell->ColorIndex()), [&](auto& place) {
               return place.hinted && place.header == headerGridCell;
           });
}

GridCells HintModel::GetHiddenCorrectlyInsertedGridHeaders(int colorIndex) const {
    GridCells headers = Headers(colorIndex, false);
    std::erase_if(headers, [&](const auto& header) {
        // Runs once per unhinted place, so a colour without pieces throws here only if it has such
        // a place.
        return std::ranges::none_of(gameTableModel_->Polyominoes().at(colorIndex),
                                    [&](const PolyLocation& piece) { return piece.LiesCorrectlyOn(header); });
    });
    return headers;
}

bool HintModel::CanCheck(int colorIndex) const {
    if (enabledOutline_.contains(colorIndex)) return true;
    TagLogger::LogError(LogTag::Gameplay, fmt::format("Can't check outline for color index: {}", colorIndex));
    return false;
}

GridCells HintModel::Headers(int colorIndex, bool hinted) const {
    GridCells headers;
    for (const Place& place : enabledOutline_.at(colorIndex)) {
        if (place.hinted == hinted) headers.push_back(place.header);
    }
    return headers;
}

}  // namespace quillon
