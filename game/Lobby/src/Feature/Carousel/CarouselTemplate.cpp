/*
 * Assembles the lobby carousel as a node tree: a strip of recycled cards across the window, a row
 * of dots, two arrows and a notice for an empty list. The dots are created while the carousel's
 * settings are filled in, so the carousel view owns the link to them and drives them itself. The
 * finished parts go to a container component placed on the same root, which is what the caller
 * gets back.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "game/AudioModule/src/Infrastructure/ButtonTapSoundComponent.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/Carousel/JourneyDotCarousel.h"
#include "game/Lobby/src/Feature/Library/LibraryNotice.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

/// The cards beside the middle one are drawn smaller, so they can stand closer than their size.
constexpr float CardSpacing = -50;
// Used with both signs, so the two arrows stand equally far from the middle of the root.
constexpr float ArrowX = 462;

Handle<Shape> Disc(Node& dot, const std::string& name, float size, Color color) {
    return theme::Panel(dot, {.size = Vec2(size)}, {name, color, Corners::Round});
}

// Braced initialisers run in order, so the discs are added as edge (38), main (22) and badge (22).
// The badge is as large as the main disc and takes its place on an inactive dot that has something
// to tell.
Handle<JourneyDotView> BuildDot(Node& root) {
    root.Place({.size = Vec2(40)});
    // The lobby's carousel takes no taps on its dots, which only show where it stands: far too small for a finger,
    // a dot that took them would swallow a tap meant for the cards.
    return root.Add<JourneyDotView>(
        JourneyDotView::Parts{.canvasGroup = root.Add<CanvasGroup>(),
                              .button = root.Add<Button>(Button::Options{.interactable = false}),
                              .wideEdge = Disc(root, "Edge", 38, Teal)->GetNode(),
                              .mainImage = Disc(root, "Main", 22, Card),
                              .inactiveStateImage = Disc(root, "Badge", 22, Card),
                              .newColor = Gold,
                              .limitedColor = Coral,
                              .inactiveAlpha = 0.95F});
}

Handle<JourneyDotCarousel> AddDots(Node& root) {
    // The width starts at 0 and comes from the size fitter, which follows the number of dots.
    Node& row =
        theme::Panel(root, {.size = {0, 54}, .offset = {0, -PuzzleCardSize / 2 - 66}}, {"Dots", Edge, Corners::Round})
            ->GetNode();
    // `JourneyDotCarousel::Setup` throws if this node has no linear layout.
    row.Add<RowLayout>(RowLayout::Options{.padding = Insets::Symmetric(8, 0), .spacing = 2});
    row.Add<SizeFitter>(SizeFitter::Options{.width = true});
    // Hidden until `Setup` finds more than one card and switches the row on.
    row.SetActive(false);
    return row.Add<JourneyDotCarousel>(Template("Dot", BuildDot));
}

Handle<LobbyCarouselView> AddCarousel(Node& root) {
    const auto node = root.AddChild("Cards");
    node->Add<FullWindow>();
    // A clear image, one card high and as wide as the strip, gives drags a surface where no card
    // lies.
    node->AddChild("DragArea", {.size = {0, PuzzleCardSize}, .anchor = Anchor::Across})
        ->Add<Image>(Image::Options{.color = Color::Clear});
    // Automatic scrolling and taps on dots stay off, as in the default settings. The negative
    // spacing puts the middles of neighbouring cards `PuzzleCardSize` - 50 apart.
    return node->Add<LobbyCarouselView>(
        LobbyCarouselView::Cells{.scroller = node->Add<Scroller>(),
                                 .cellPrefab = Template("PuzzleCard", BuildPuzzleCard),
                                 .cellSize = Vec2(PuzzleCardSize),
                                 .cellSpacing = CardSpacing},
        CarouselSettings{
            .SnapAnimationDuration = 0.28s, .SnapAnimationType = Ease::OutCubic, .ProgressView = AddDots(root)});
}

}  // namespace

Handle<CarouselContainer> BuildCarouselContainer(Node& root) {
    const auto carousel = AddCarousel(root);
    const auto back =
        theme::IconButton(root, {.offset = {-ArrowX, 0}}, {.name = "Previous", .icon = "arrow-left"}).button;
    const auto next = theme::IconButton(root, {.offset = {ArrowX, 0}}, {.name = "Next", .icon = "arrow-right"}).button;
    AddTapSound(back);
    AddTapSound(next);
    // Paging has a duration of its own, 0.32 s against the 0.28 s of a snap after a drag.
    return root.Add<CarouselContainer>(
        CarouselContainer::Parts{.scrollContainerCanvasGroup = root.Add<CanvasGroup>(),
                                 .carousel = carousel,
                                 .paginationDuration = 0.32s,
                                 .paginationEase = Ease::OutCubic,
                                 .backButton = back,
                                 .nextButton = next,
                                 .emptyNotice = AddLibraryNotice(root, "NoPuzzles", "emoji/wink", "lobby/no_puzzles")});
}

}  // namespace quillon
