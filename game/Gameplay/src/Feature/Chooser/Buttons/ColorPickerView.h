#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonView.h"

namespace quillon {

/// The row of colour buttons, which scrolls when it is too long.
class ColorPickerView final : public Component {
public:
    struct Parts {
        /// Its content is anchored on the left.
        Handle<ScrollView> scroll;
        Handle<RowLayout> buttonsGroup;
        Template<ColorButtonView> colorButtonPrefab;
        /// Swallows taps and drags while it is enabled.
        Handle<Image> clickBlocker;
        Seconds tweenMoveDuration = 0.25s;
        Ease tweenMoveEase = Ease::OutCubic;
    };

    explicit ColorPickerView(Parts parts) : parts_(std::move(parts)) {}

    Node& Content() const { return parts_.scroll->Content(); }
    float Spacing() const { return parts_.buttonsGroup->Spacing(); }
    float ScrollWidth() const { return parts_.scroll->GetNode().Size().x; }

    Handle<ColorButtonView> SpawnButton() const { return parts_.colorButtonPrefab.Instantiate(Content()); }
    void ChangeAbleClick(bool enable) const { parts_.clickBlocker->SetEnabled(!enable); }
    /// A row that may not move is centred.
    void AdjustGroupLayout(bool enableMove) const;
    /// Glides the content to that anchored x.
    Tween MoveContent(float x) const;

private:
    Parts parts_;
};

/// Makes the row of `root`, at the size that it has.
Handle<ColorPickerView> BuildColorPicker(Node& root);

}  // namespace quillon
