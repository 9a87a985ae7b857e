#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorPickerView.h"
#include "game/Gameplay/src/Feature/Hints/HintButtonView.h"
#include "game/Gameplay/src/Feature/Panel/PanelButtons.h"

namespace quillon {

/// The strip under the tray: the hint button, the colours or the reset button, and the settings button.
class BottomPanelView final : public Component {
public:
    struct Parts {
        Handle<ResetButtonView> resetButton;
        Handle<ColorPickerView> colorPickerView;
        Handle<HintButtonView> hintButtonView;
        Handle<SettingsButtonView> settingsButtonView;
        Handle<LayoutElement> layoutElement;
        float resetButtonEnabledLayoutElementHeight = 170;
    };

    explicit BottomPanelView(Parts parts) : parts_(std::move(parts)) {}

    ResetButtonView& ResetButton() const { return *parts_.resetButton; }
    /// A level with the slider destroys it.
    ColorPickerView& GetColorPickerView() const { return *parts_.colorPickerView; }
    HintButtonView& GetHintButtonView() const { return *parts_.hintButtonView; }
    SettingsButtonView& GetSettingsButtonView() const { return *parts_.settingsButtonView; }

    void SetupUI(bool resetButtonEnabled) const;

private:
    Parts parts_;
};

/// Makes the panel of `root`, which has a `LayoutElement`.
Handle<BottomPanelView> BuildBottomPanel(Node& root);

}  // namespace quillon
