/*
 * Builds the node tree of the chapter popup in code and hands its parts to the view. The card
 * holds the count row, the scrolling grid and two buttons that share one place; the confetti and
 * the blocker are added to the root after it. What must not show at first, namely the continue
 * button, the confetti and the blocker, is switched off here, and the view's Initialize relies on
 * that starting state.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupView.h"
#include "game/Lobby/src/Feature/Reveal/RevealEffects.h"
#include "game/Lobby/src/Feature/Tiles/PuzzleTileSize.h"
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

constexpr Vec2 CardSize{1040, 1700};
/// Two tiles to a line and two lines in sight; the rest scroll.
constexpr Vec2 WindowSize{2 * PuzzleTileSize.x + PuzzleTileSpacing + 16, 2 * PuzzleTileSize.y + PuzzleTileSpacing + 40};
// From the top of the card down to the top edge of the well; the title and the count have to fit
// above it.
constexpr float WindowTop = 330;
constexpr float GridPadding = 20;
constexpr float FadeHeight = 40;
// The tiles start to come in 0.5 s after the confetti does, so an uncut burst goes on for another
// 2.1 s over them.
constexpr Seconds ConfettiLength = 2.6s;

/// "New pictures" and their number on a gold pill.
Handle<Text> AddCount(Node& card) {
    // The row is 1040 - 160 = 880 wide, and the caption's 620 and the pill's 170 have to fit into
    // it side by side.
    const auto row =
        card.AddChild("Count", {.size = {CardSize.x - 160, 90}, .anchor = Anchor::Top, .offset = {0, -215}});
    const auto caption = theme::Heading(*row, {.size = {620, 90}, .anchor = Anchor::Left});
    caption->SetColor(SoftInk);
    // Keeps the words next to the pill, however short the translation is.
    caption->SetAlign(Align::Right);
    LocalizedText::Attach(caption, "completed_chapter_popup/new_pictures");
    const auto pill = theme::Card(*row, {.size = {170, 90}, .anchor = Anchor::Right, .offset = {-40, 0}},
                                  {.name = "Pill", .color = Gold, .radius = Corners::Round});
    theme::Icon(*pill, {.size = Vec2(56), .anchor = Anchor::Left, .offset = {18, 0}}, "gallery", Card);
    // Starting at 64, the number has 170 - 64 = 106 of the pill's width, beside the icon. The "0"
    // stands until Initialize sets the real count, which is why this text is returned and not
    // localized.
    return theme::Number(*pill, Placement::Fill({.left = 64}), "0");
}

/// Softens the grid's cut edges into the card.
void AddFade(Node& window, bool top) {
    // The top strip runs from the opaque card colour down to clear over 40 units, and the bottom
    // strip the other way round. Neither takes presses, so the tiles beneath can still be reached.
    window
        .AddChild(top ? "FadeTop" : "FadeBottom",
                  {.size = {0, FadeHeight}, .anchor = top ? Anchor::TopEdge : Anchor::BottomEdge})
        ->Add<Shape>(Shape::Options{.color = top ? Card : Card.WithAlpha(0),
                                    .bottomColor = top ? Card.WithAlpha(0) : Card,
                                    .raycastTarget = false});
}

Handle<VerticalScrollContainerView> AddGrid(Node& card) {
    // The pivot lies on the top edge, so the offset places that edge and not the middle. The extra
    // 16 each way leaves a rim of the well around the window.
    const auto well = card.AddChild(
        "Well",
        {.size = WindowSize + Vec2(16), .anchor = Anchor::Top, .offset = {0, -WindowTop}, .pivot = Vec2(0.5F, 1)});
    theme::Panel(*well, Placement::Fill(), {"Well", Well, 40});
    const auto window = well->AddChild("Window", {.size = WindowSize});
    // Cuts off the tiles that are scrolled out of the window.
    window->Add<RectMask>();
    // Invisible, but unlike the fades it keeps its raycast target, so a press between the tiles
    // still lands on the window.
    window->Add<Shape>(Shape::Options{.color = Card.WithAlpha(0)});
    const auto grid = BuildPuzzleGrid(*window, GridPadding);
    // Both fades are added after the grid so that they lie over the tiles.
    AddFade(*window, true);
    AddFade(*window, false);
    return grid;
}

/// Bursts over the card each time it is switched on.
Handle<Node> AddConfetti(Node& root) {
    const auto confetti = root.AddChild("Confetti", {.size = {CardSize.x, CardSize.y * 0.6F}, .offset = {0, 380}});
    const auto burst = confetti->Add<ConfettiBurst>();
    confetti->Add<Animator>(
        Animator::Options{.states = {{.name = "Burst", .tracks = {burst->Between(0s, ConfettiLength)}}}});
    // Off until Initialize switches it on; otherwise the burst would play before the tiles are
    // there.
    confetti->SetActive(false);
    return confetti;
}

}  // namespace

Handle<CompletedChapterPopupView> BuildCompletedChapterPopup(Node& root) {
    // Built without a close button, which leaves skip and continue as the card's only buttons.
    const auto popup = theme::Popup(root, {.size = CardSize, .closeButton = false});
    LocalizedText::Attach(popup.title, "completed_chapter_popup/title");
    const auto count = AddCount(*popup.card);
    const auto grid = AddGrid(*popup.card);

    // Shared by both buttons, so that SetActiveButton seems to change one button into the other.
    // Only one of them may be active at a time.
    const Placement buttonPlace{.size = theme::ButtonSize, .anchor = Anchor::Bottom, .offset = {0, 50}};
    const auto skip =
        theme::TextButton(*popup.card, buttonPlace, {.name = "Skip", .kind = theme::ButtonKind::Secondary});
    LocalizedText::Attach(skip.label, "completed_chapter_popup/skip");
    const auto next = theme::TextButton(*popup.card, buttonPlace, {.name = "Continue", .icon = "check"});
    LocalizedText::Attach(next.label, "completed_chapter_popup/continue");
    next.node->SetActive(false);

    const auto confetti = AddConfetti(root);
    // Added last so that it lies over everything else; its clear shape would catch every press,
    // hence it starts switched off.
    const auto blocker = root.AddChild("Blocker", Placement::Fill());
    blocker->Add<Shape>(Shape::Options{.color = Card.WithAlpha(0)});
    blocker->SetActive(false);

    return root.Add<CompletedChapterPopupView>(CompletedChapterPopupView::Parts{.animator = popup.animator,
                                                                                .newPuzzlesCount = count,
                                                                                .scrollContainer = grid,
                                                                                .skipButton = skip.button,
                                                                                .continueButton = next.button,
                                                                                .confetti = confetti,
                                                                                .blocker = blocker});
}

}  // namespace quillon
