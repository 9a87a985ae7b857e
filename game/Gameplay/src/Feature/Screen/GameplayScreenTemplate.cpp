/*
 * Builds the node tree of a puzzle screen in code and gathers the handles that the view needs.
 * Rows stacked in one column hold the banner's spacer, the top panel, the field, the tray and the
 * bottom panel, while the shading, the celebration and the blocker are added to the root after
 * that column. The view component comes last, since its constructor takes the finished parts.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorProgressSliderView.h"
#include "game/Gameplay/src/Feature/Effects/GameFinishView.h"
#include "game/Gameplay/src/Feature/Effects/ShinyTexture.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Hints/HintOutlineHolderView.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelView.h"
#include "game/Gameplay/src/Feature/Screen/ClassicGameplayView.h"
#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Theme/Backdrop.h"
#include "game/Theme/Look.h"

namespace quillon {
namespace {

/// A row gets its least height on the shortest screen, and grows towards `preferred` on a taller one.
Handle<Node> AddRow(Node& column, std::string name, float least, float preferred, float flexible = 0) {
    auto row = column.AddChild(std::move(name), {.size = {FieldGridsView::CardSize, least}});
    row->Add<LayoutElement>(LayoutElement::Options{.height = {least, preferred, flexible}});
    return row;
}

/// Within the field, so that the outlines come and go with it.
Handle<HintOutlineHolderView> AddHintOutlineHolder(Node& field) {
    const auto node = field.AddChild("HintOutlines");
    return node->Add<HintOutlineHolderView>(
        HintOutlineHolderView::Parts{.canvas = node->Add<Canvas>(), .canvasGroup = node->Add<CanvasGroup>()});
}

Node& AddCover(Node& root, std::string name) {
    Node& cover = *root.AddChild(std::move(name), {});
    cover.Add<FullWindow>();
    return cover;
}

/// A frame wider than any window, with a hole for the field: the picture stays the brightest thing on screen.
ShadingSectionData AddShading(Node& root) {
    constexpr float Reach = 4000;
    // Both shade colours are made from this one and differ only in alpha, so a fade never shifts
    // the hue.
    const Color clear = theme::colors::Dimmer.WithAlpha(0);
    // The side is the card plus `Reach` on both sides, and the border is `Reach` wide, which
    // leaves a hole of exactly `CardSize`. The radius exceeds the border by 28, which rounds the
    // hole's corners too.
    const auto frame =
        AddCover(root, "Shading")
            .AddChild("Frame", {.size = Vec2(FieldGridsView::CardSize + 2 * Reach)})
            ->Add<Shape>(Shape::Options{
                .color = clear, .radius = Reach + 28, .borderWidth = Reach, .hollow = true, .raycastTarget = false});
    frame->SetEnabled(false);
    return {.inShadeColor = clear.WithAlpha(0.6F), .outShadeColor = clear, .shadingSection = frame};
}

}  // namespace

GameplayScreen BuildGameplayScreen(Node& root) {
    theme::Backdrop(root);
    const auto column = root.AddChild("Column");
    column->Add<ColumnLayout>(LinearLayout::Options{.height = ChildSize::Preferred});

    GameplayScreen screen;
    BaseGameplayView::Parts& parts = screen.parts;
    parts.advertiseSpacerRect = AddRow(*column, "AdvertiseSpacer", 110, 110);
    // Of the three spaces, this one and the last have a flexible share of 1 each, so they split
    // spare height evenly. The one between field and tray has none, which keeps those two
    // together. The least heights add up to 400 besides the field and the tray.
    AddRow(*column, "Space", 0, 40, 1);
    screen.topPanel = AddRow(*column, "TopPanel", 64, 110);
    parts.colorProgressSliderView = BuildColorProgressSlider(*screen.topPanel->AddChild("ColorProgressSlider"));
    const auto field = AddRow(*column, "FieldRow", FieldGridsView::CardSize, FieldGridsView::CardSize);
    parts.fieldGridsView = BuildFieldGrids(*field->AddChild("Field", {}));
    parts.hintOutlineHolderView = AddHintOutlineHolder(parts.fieldGridsView->GetNode());
    AddRow(*column, "Space", 20, 40);
    parts.tableView = BuildTable(*AddRow(*column, "Table", TableView::LeastHeight, 720));
    AddRow(*column, "Space", 0, 20, 1);
    screen.bottomPanel = AddRow(*column, "BottomPanel", 206, 250);
    parts.bottomPanelView = BuildBottomPanel(*screen.bottomPanel);

    parts.shinyTexturePrefab = Template("ShinyTexture", BuildShinyTexture);
    parts.shadingSectionData = AddShading(root);
    parts.gameFinishView = BuildGameFinish(*root.AddChild("GameFinish"));
    parts.blocker = AddCover(root, "Blocker");
    // The image is invisible, but gives the pointer something to hit. It starts inactive, or the
    // screen would take no input until `SwitchBlockerState(false)`.
    parts.blocker->Add<Image>(Image::Options{.color = Color::Clear});
    parts.blocker->SetActive(false);
    return screen;
}

Handle<ClassicGameplayView> BuildClassicGameplay(Node& root) {
    // The argument is built first, so the component is added to a root that already has its
    // children. The panel handles beside `parts` are dropped here.
    return root.Add<ClassicGameplayView>(BuildGameplayScreen(root).parts);
}

}  // namespace quillon
