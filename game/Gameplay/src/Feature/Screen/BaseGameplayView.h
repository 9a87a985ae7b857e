#pragma once

#include "engine/core/geometry/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "engine/shell/IApplication.h"
#include "engine/tasks/Cancellation.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Infrastructure/Hints/IHintOutlineHolderView.h"
#include "game/Gameplay/src/Infrastructure/Tuning/AnimatedEntryConfig.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class BottomPanelView;
class ColorProgressSliderView;
class FieldGridsView;
class GameFinishView;
class Graphic;
class ShinyTexture;
class TableView;

/// The overlay that darkens the screen around the field when a level is won.
struct ShadingSectionData {
    Seconds shadingTimeInSeconds = 0.4s;
    Color inShadeColor;
    Color outShadeColor;
    Handle<Graphic> shadingSection;
};

/// The root view of the puzzle screens.
class BaseGameplayView : public BaseView, public IPopupView<> {
public:
    struct Parts {
        /// Swallows the pointer while it is active.
        Handle<Node> blocker;
        Handle<FieldGridsView> fieldGridsView;
        Handle<TableView> tableView;
        Handle<ColorProgressSliderView> colorProgressSliderView;
        Handle<BottomPanelView> bottomPanelView;
        Handle<IHintOutlineHolderView> hintOutlineHolderView;
        Handle<GameFinishView> gameFinishView;
        ShadingSectionData shadingSectionData;
        Template<ShinyTexture> shinyTexturePrefab;
        AnimatedEntryConfig entryConfig;
        /// Kept free for the banner.
        Handle<Node> advertiseSpacerRect;
    };

    void Inject(const std::shared_ptr<IApplication>& application);

    Event<bool> OnGameFocusChanged;

    const Handle<FieldGridsView>& GetFieldGridsView() const { return parts_.fieldGridsView; }
    const Handle<TableView>& GetTableView() const { return parts_.tableView; }
    const Handle<IHintOutlineHolderView>& GetHintOutlineHolderView() const { return parts_.hintOutlineHolderView; }
    /// A level with the colour buttons destroys it.
    const Handle<ColorProgressSliderView>& GetColorProgressSliderView() const { return parts_.colorProgressSliderView; }
    const Handle<BottomPanelView>& GetBottomPanelView() const { return parts_.bottomPanelView; }
    const Handle<GameFinishView>& GetGameFinishView() const { return parts_.gameFinishView; }
    const Template<ShinyTexture>& ShinyTexturePrefab() const { return parts_.shinyTexturePrefab; }
    const AnimatedEntryConfig& EntryConfig() const { return parts_.entryConfig; }
    Node& AdvertiseSpacerRect() const { return *parts_.advertiseSpacerRect; }
    Seconds ShadeTime() const { return parts_.shadingSectionData.shadingTimeInSeconds; }

    /// The layer that the screen lies on. Throws before `ReceiveLayerRect`.
    Node& LayerRect() const { return *layerRect_; }
    void ReceiveLayerRect() { layerRect_ = GetNode().Parent(); }

    void SwitchBlockerState(bool isActive) const { parts_.blocker->SetActive(isActive); }
    Task<> ShowHideShadingAsync(bool show, CancellationToken token);

protected:
    explicit BaseGameplayView(Parts parts) : parts_(std::move(parts)) {}

private:
    Parts parts_;
    Handle<Node> layerRect_;
    Tween shading_;
    Subscription focus_;
};

/// What the templates of both puzzle screens are made of.
struct GameplayScreen {
    BaseGameplayView::Parts parts;
    /// Rows of the screen's column, above the field and below the tray. Each has a `LayoutElement`.
    Handle<Node> topPanel;
    Handle<Node> bottomPanel;
};

/// Fills `root` with the backdrop, the column, the shading, the celebration and the blocker, in that order.
GameplayScreen BuildGameplayScreen(Node& root);

}  // namespace quillon
