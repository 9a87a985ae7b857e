/*
 * Builds the lobby's main menu as a tree of nodes and hands the finished parts to their views.
 * BuildLobbyMainMenu sets up the root and a Library node; BuildLibrary fills that node with the
 * journey bar, the stage and the tabs, and AddHeader adds the title and the settings button. Root
 * and Library each carry a CanvasGroup, so LobbyLibraryView can fade its own screen apart from the
 * rest of the menu.
 */
#include "engine/shell/IApplication.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"
#include "game/Lobby/src/Feature/Library/LibraryNotice.h"
#include "game/Lobby/src/Feature/Library/LobbyDeviceCloseView.h"
#include "game/Lobby/src/Feature/Library/LobbyHeader.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"
#include "game/Lobby/src/Feature/Library/SettingsButtonHolder.h"
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

/// From the middle of the room between header and tabs.
constexpr float CarouselY = 160;
// The centre of the buttons lies 216 below the card's lower edge. Their node is 176 high, so 216 -
// 88 leaves 128 between card and buttons.
constexpr float ButtonsY = CarouselY - PuzzleCardSize / 2 - 216;
constexpr int FingerSortOrder = 650;

Handle<SettingsButtonHolder> AddHeader(Node& library) {
    // A negative width is taken off the parent's, here one Margin for each side. Offsets grow
    // upwards, hence the minus before Top.
    const auto header = library.AddChild("Header", {.size = {-2 * theme::Margin, LobbyHeader::Height},
                                                    .anchor = Anchor::TopEdge,
                                                    .offset = {0, -LobbyHeader::Top}});
    // Icon and title together reach from -158 - 52 = -210 to 56 + 170 = 226, so the pair sits
    // nearly centred in the header.
    theme::Picture(*header, {.size = Vec2(104), .offset = {-158, 8}}, "logo/icon");
    const auto name = theme::Title(*header, {.size = {340, 110}, .offset = {56, 6}});
    name->SetFontSize(76);
    LocalizedText::Attach(name, LocalizationKeys::Appname);
    const auto settings =
        theme::IconButton(*header, {.anchor = Anchor::Left}, {.name = "Settings", .icon = "settings"});
    return header->Add<SettingsButtonHolder>(settings.button);
}

Handle<LobbyLibraryView> BuildLibrary(Node& root) {
    const auto journey = root.AddChild("Journey", {.size = {-2 * theme::Margin, LobbyProgressBarView::Height},
                                                   .anchor = Anchor::TopEdge,
                                                   .offset = {0, -LobbyHeader::JourneyTop}});
    const auto stage = root.AddChild(
        "Stage", Placement::Fill({.bottom = LobbyBottomPanelView::Height, .top = LobbyHeader::ContentTop}));
    // The Finale notice copies this placement, so it stands where the carousel was.
    // LobbyLibraryView shows the one or the other.
    const auto carousel = stage->AddChild("Carousel", {.offset = {0, CarouselY}});
    const auto buttons = stage->AddChild("Buttons", {.size = {640, 176}, .offset = {0, ButtonsY}});
    // Braced initialisers run in the order written, so PointerTarget is added only after
    // BuildPuzzleControlButtons has filled the buttons' node. At 220 of a half width of 320, it
    // lies 100 inside the right edge.
    return root.Add<LobbyLibraryView>(LobbyLibraryView::Parts{
        .canvasGroup = root.Add<CanvasGroup>(),
        .lobbyBottomPanelView = BuildLobbyBottomPanel(*root.AddChild("BottomPanel")),
        .carouselContainer = BuildCarouselContainer(*carousel),
        .allPuzzlesComplete =
            AddLibraryNotice(*stage->AddChild("Finale", carousel->GetPlacement()), "AllPuzzlesComplete", "emoji/party",
                             LocalizationKeys::AllPuzzlesComplete),
        .puzzleControlButtonsView = BuildPuzzleControlButtons(*buttons),
        .progressBarView = BuildLobbyProgressBar(*journey),
        .staticHandPointerPrefab = StaticHandTemplate(),
        .tutorialPointerTransform = buttons->AddChild("PointerTarget", {.offset = {220, -10}}),
        .fingerSortOrder = FingerSortOrder});
}

}  // namespace

Handle<LobbyDeviceCloseView> BuildLobbyMainMenu(Node& root) {
    theme::Backdrop(root);
    const auto library = root.AddChild("Library");
    // The order of the initialisers counts here as well: BuildLibrary runs before AddHeader, which
    // makes the header the last child of Library.
    const auto view =
        root.Add<LobbyDeviceCloseView>(LobbyDeviceCloseView::Parts{.canvasGroup = root.Add<CanvasGroup>(),
                                                                   .lobbyLibraryView = BuildLibrary(*library),
                                                                   .settingsButtonHolder = AddHeader(*library)});
    view->SetTrackDeviceButton(true);
    return view;
}

}  // namespace quillon
