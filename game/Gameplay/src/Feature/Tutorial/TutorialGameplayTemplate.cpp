/*
 * Builds the tutorial's level screen by taking the ordinary gameplay screen and laying a guide
 * over it. What each step shows hangs in the part of the screen that it explains, under a canvas
 * group that starts out invisible. Those groups are listed as cues, and the cues become an
 * animator with one state for each step, so changing step means entering a state. The view on the
 * `Tutorial` node gets that animator, the two guided pieces and the hand.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelView.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Feature/Tutorial/TutorialBaseGameplayView.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

using Step = TutorialAnimationView::Step;
using GuidedPiece = TutorialAnimationView::GuidedPiece;

// The words lie over the field and the tray, and under a piece that moves. The hand lies over all.
constexpr int WordsSortOrder = 505;
constexpr int HandSortOrder = 520;
constexpr Seconds FadeTime = 0.25s;
constexpr Vec2 WordsSize{940, 260};

/// Something that shows during one step.
struct Cue {
    Step step;
    Handle<CanvasGroup> group;
    /// Lets what ended the step before play out.
    Seconds delay{};
};

// The step animator changes only the alpha, so a cue lets touches through to the board even while
// it shows.
Handle<CanvasGroup> Hidden(Node& node) {
    return node.Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0, .blocksRaycasts = false});
}

Handle<Node> AddLayer(Node& parent, std::string name) {
    auto layer = parent.AddChild(std::move(name));
    layer->Add<Canvas>(Canvas::Options{.sortingOrder = WordsSortOrder, .overrideSorting = true});
    return layer;
}

/// From the middle of the field, which the tutorial's picture fills.
Vec2 CellCentre(Vec2 columnAndRow) {
    // Cells 0 to 11 straddle the middle, so the first one's centre lies 5.5 cells from it. Column
    // 7, row 6 comes out 1.5 cells to the right and 0.5 below.
    const Vec2 fromFirst = columnAndRow * FieldGridsView::CellSize;
    const float first = 5.5F * FieldGridsView::CellSize;
    return {fromFirst.x - first, first - fromFirst.y};
}

/// Tints the piece's place. The marks are part of the field, and so keep to it under either chooser.
GuidedPiece MarkPlace(Node& marks, int colorIndex, const std::string& shapeId, Vec2Int header) {
    Vec2 least(header);
    Vec2 most(header);
    for (const Vec2Int& offset : PatternConfig::CellsOf(shapeId)) {
        // Shape offsets have y upward while rows count downward, hence the minus: from header {7,
        // 6}, offset (1, -1) is cell (8, 7).
        const Vec2 cell(header + Vec2Int(offset.x, -offset.y));
        least = glm::min(least, cell);
        most = glm::max(most, cell);
        marks.AddChild("Mark", {.size = Vec2(FieldGridsView::CellSize - 10), .offset = CellCentre(cell)})
            ->Add<Shape>(Shape::Options{.color = theme::colors::Teal, .radius = 14, .borderWidth = 6, .hollow = true});
    }
    // The hand aims at the middle of the piece's bounding box, which may fall between cells:
    // columns 7 to 9 and rows 6 to 7 give (8, 6.5).
    return {.name = fmt::format("Poly_[{}]_[{}]", colorIndex, shapeId),
            .correctGridPosition = header,
            .handDestination = marks.AddChild("HandDestination", {.offset = CellCentre((least + most) / 2.0F)})};
}

// One id stands for two texts: `tutorial/hint` is the body and `tutorial/hint_title` the heading.
// The insets suit a card 260 high, where the title gets 260 - 156 - 28 = 76.
Handle<Node> AddWords(Node& parent, const Placement& placement, std::string_view icon, const std::string& textId) {
    auto card = theme::Card(parent, placement, {.name = "Words", .color = theme::colors::Ink});
    const auto disc = theme::Panel(*card, {.size = Vec2(132), .anchor = Anchor::Left, .offset = {40, 0}},
                                   {"Disc", theme::colors::Gold, Corners::Round});
    theme::Icon(disc->GetNode(), {}, icon);
    const auto title = theme::Heading(*card, Placement::Fill({.left = 204, .bottom = 156, .right = 36, .top = 28}));
    const auto text = theme::Body(*card, Placement::Fill({.left = 204, .bottom = 28, .right = 36, .top = 100}));
    title->SetColor(theme::colors::Gold);
    text->SetColor(theme::colors::Paper);
    for (const auto& label : {title, text}) label->SetAlign(Align::Left);
    LocalizedText::Attach(title, textId + "_title");
    LocalizedText::Attach(text, textId);
    return card;
}

/// A ring that keeps spreading from under the hint button.
Handle<Node> AddRipple(Node& panel, float buttonX) {
    Node& cue = *panel.AddChild("Ripple");
    // As first sibling the ring is drawn behind the panel's other children, so it needs no sorted
    // layer.
    cue.SetAsFirstSibling();
    const auto ring = cue.AddChild("Ring", {.size = Vec2(170), .offset = {buttonX, 0}});
    const auto line = ring->Add<Shape>(
        Shape::Options{.color = theme::colors::Coral, .radius = Corners::Round, .borderWidth = 8, .hollow = true});
    // This loop fades the ring's own shape, while the step fades the group on the returned node,
    // so the two don't overwrite each other.
    ring->Add<Animator>(
        Animator::Options{.states = {{.name = "Spread",
                                      .tracks = {track::Scale(ring, {{0s, 0.85F}, {1.1s, 1.3F, Ease::OutQuad}}),
                                                 track::Alpha(line, {{0s, 0}, {0.2s, 1}, {1.1s, 0}})},
                                      .loop = true}}});
    return cue;
}

void AddHintBubble(Node& cue, float buttonX) {
    constexpr float Above = 140;
    // Turned on its corner, the square reaches about 45 from its centre at 148, so its tip hangs
    // below the card's edge at 140. The card is added later and covers the rest.
    theme::Panel(cue, {.size = Vec2(64), .offset = {buttonX + 10, Above + 8}}, {"Tail", theme::colors::Ink, 10})
        ->GetNode()
        .SetRotation(45);
    AddWords(cue, {.size = {1016, WordsSize.y}, .offset = {0, Above + WordsSize.y / 2}}, "hint", "tutorial/hint")
        ->SetName("HintWords");
}

Animator::Options StepStates(const std::vector<Cue>& cues) {
    Animator::Options options;
    for (const Step step : {Step::None, Step::Shape1, Step::Shape2, Step::Hint, Step::SkipOnly}) {
        AnimatorState& state =
            options.states.emplace_back(AnimatorState{.name = TutorialAnimationView::StateName(step)});
        // Each state drives every cue, so only its own end up showing, whichever state came
        // before. In `Step::Hint` the bubble and the ripple wait 0.6 s and are full at 0.85 s,
        // while the others fade out within 0.25 s. `Step::None` has no cue and so clears all.
        for (const Cue& cue : cues) {
            state.tracks.push_back(cue.step == step
                                       ? track::Alpha(cue.group, {{cue.delay, 0}, {cue.delay + FadeTime, 1}})
                                       : track::Alpha(cue.group, {{FadeTime, 0}}).FromCurrent());
        }
    }
    return options;
}

}  // namespace

Handle<TutorialBaseGameplayView> BuildTutorialGameplay(Node& root) {
    GameplayScreen screen = BuildGameplayScreen(root);
    Node& field = screen.parts.fieldGridsView->GetNode();
    const BottomPanelView& panel = *screen.parts.bottomPanelView;
    // The tutorial has no settings to open, so its colours may take the settings button's place too.
    Node& settings = panel.GetSettingsButtonView().GetNode();
    settings.SetActive(false);
    Node& row = panel.GetColorPickerView().GetNode();
    // The distance between the two right edges. The row widens by it and its centre moves by half,
    // which keeps the left edge still: with right edges at 300 and 460, a row of 600 centred on 0
    // becomes 760 centred on 80, and still starts at -300.
    const float gain =
        (settings.AnchoredPosition().x + settings.Size().x / 2) - (row.AnchoredPosition().x + row.Size().x / 2);
    row.SetSize(row.Size() + Vec2(gain, 0));
    row.SetAnchoredPosition(row.AnchoredPosition() + Vec2(gain / 2, 0));

    const auto first = AddLayer(field, "Shape1");
    const GuidedPiece shape1 = MarkPlace(*first, 1, "7_2_11011111", {7, 6});
    AddWords(*first, {.size = WordsSize, .offset = {0, 250}}, "piece", "tutorial/welcome");

    const auto second = AddLayer(field, "Shape2");
    const GuidedPiece shape2 = MarkPlace(*second, 2, "9_4_0100011011101011", {5, 1});
    AddWords(*second, {.size = WordsSize, .offset = {0, -290}}, "sparkle", "tutorial/outlines");

    const auto hint = AddLayer(*screen.bottomPanel, "Hint");
    const float hintX = panel.GetHintButtonView().GetNode().AnchoredPosition().x;
    AddHintBubble(*hint, hintX);

    const auto freePlay = theme::Heading(*screen.parts.advertiseSpacerRect,
                                         Placement::Fill({.left = theme::Margin, .right = theme::Margin, .top = 36}));
    LocalizedText::Attach(freePlay, "tutorial/fill");

    // The hint step has two cues because its bubble lies above the panel while its ripple lies
    // beneath the buttons.
    const std::vector<Cue> cues{{Step::Shape1, Hidden(*first), 0.5s},
                                {Step::Shape2, Hidden(*second), 0.3s},
                                {Step::Hint, Hidden(*hint), 0.6s},
                                {Step::Hint, Hidden(*AddRipple(*screen.bottomPanel, hintX)), 0.6s},
                                {Step::SkipOnly, Hidden(freePlay->GetNode()), FadeTime}};
    // Brings a piece from tray size to field size. The hand carries it 5% larger, and it drops to
    // the exact size when inserted.
    const Vec2 onField(FieldGridsView::CellSize / TableCellSize);
    MovableHandAnimationConfig hand{.upToMoveScale = onField * 1.05F, .insertedScale = onField};
    hand.ease = Ease::InOutSine;

    const auto guide = root.AddChild("Tutorial");
    const auto view = guide->Add<TutorialAnimationView>(
        TutorialAnimationView::Parts{.tutorialAnimator = guide->Add<Animator>(StepStates(cues)),
                                     .shape1 = shape1,
                                     .shape2 = shape2,
                                     .movableHand = MovableHandTemplate(hand),
                                     .handSortOrder = HandSortOrder});
    // The parts are moved out here, so whatever reads `screen.parts` has to come before.
    return root.Add<TutorialBaseGameplayView>(std::move(screen.parts), view);
}

}  // namespace quillon
