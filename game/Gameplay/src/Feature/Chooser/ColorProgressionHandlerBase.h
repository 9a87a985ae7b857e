/*
 * Turns table and selection changes into redraws of one view per colour, found by its origin
 * index. The choice itself lives in the game state model: it is written there and read back when
 * the views are redrawn. Derived classes fill `colorViews_`; the code here just walks it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Gameplay/src/Feature/Chooser/IColorProgressionHandler.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

/// What the two choosers share: a view for each colour, kept in step with the models.
template <class ColorView>
class ColorProgressionHandlerBase : public IColorProgressionHandler, public TaskOwner {
public:
    void OnTableUpdated(int updatedColorIndex, float fillPercent) override {
        const auto view = GetViewByColorIndex(updatedColorIndex);
        if (!view) return;
        // Listeners are told before the view is redrawn, so they run while it still shows its old
        // state.
        if (fillPercent >= 1) OnColorCompleted.Raise(updatedColorIndex, ToColorCode(view->GetColorInfo().color), true);
        // An unfinished colour is drawn as chosen without asking the model; at 1 it is drawn as
        // finished.
        view->UpdateState(fillPercent < 1, fillPercent);
    }

    void SelectColor(const ColorInfo& newColor) override {
        // Must come before the redraw, which reads this value to tell which view is chosen.
        gameStateModel_->ColorIndex.SetValue(newColor.originIndex);
        UpdateAllButtons();
    }

    void UpdateAllButtons() override {
        for (const auto& view : colorViews_) {
            const int colorIndex = view->GetColorInfo().originIndex;
            view->UpdateState(colorIndex == gameStateModel_->ColorIndex.Value(),
                              gameTableModel_->GetFillAmountByColor(colorIndex));
        }
    }

protected:
    ColorProgressionHandlerBase(std::shared_ptr<GameStateModel> gameStateModel,
                                std::shared_ptr<GameTableModel> gameTableModel)
        : gameStateModel_(std::move(gameStateModel)), gameTableModel_(std::move(gameTableModel)) {}

    // Null when no view has the index, which `OnTableUpdated` relies on to ignore such colours.
    Handle<ColorView> GetViewByColorIndex(int colorIndex) const {
        const auto found = std::ranges::find(colorViews_, colorIndex,
                                             [](const auto& view) { return view->GetColorInfo().originIndex; });
        return found == colorViews_.end() ? nullptr : *found;
    }

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::vector<Handle<ColorView>> colorViews_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
