#include <regex>
#include <set>

#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/SaveHealth.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameLoop.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/ErrorsModule/src/Feature/ErrorPopupPresenter.h"
#include "game/GameCommon/src/Infrastructure/Extensions/EventCaller.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Localization/src/Infrastructure/LocalizationCollection.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/support/LongRun.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using namespace NavigationRoutes;

struct Shape {
    Vec2Int size;
    std::string language;
    /// Those from `LongRun`'s number on run only in a long run.
    int order = 0;

    std::string Name() const { return fmt::format("{}-{}x{}", language, size.x, size.y); }
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name(); }
};

std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (const std::string language : {"de", "en", "es"}) {
        for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1080, 2400), Vec2Int(1280, 800)})
            shapes.push_back({size, language, static_cast<int>(shapes.size())});
    }
    return shapes;
}

/// Nothing in the game opens the error popup yet: a route of this test's own shows it.
constexpr Route Oops = Route::Popup("Error Popup");

/// The smallest target a finger can be trusted to hit, in canvas units.
constexpr float SmallestTarget = 130;
/// The smallest text that reads at a glance, in canvas units.
constexpr float SmallestFont = 34;

/// Every screen of the game, as a new player in one language and one window meets it. Each screen is looked at
/// once its window has been open for a while, and whenever the test asks: every text must read whole in its box and
/// be a real text, and every button must lie in the window and be big enough for a finger.
///
/// Of the routes that the game binds, each walk names those it must have seen. Three are left out: the empty scene
/// and the interactable popup draw nothing, and the popup for earned hints closes as it opens. The debug panel is a
/// developers' tool drawn apart from the game's windows.
class EveryScreenTest : public PlayJourney, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (GetParam().order >= LongRun("SCREEN_SHAPES", 1)) GTEST_SKIP() << "in the long run only";
        options.size = GetParam().size;
        options.application.locale = GetParam().language;
    }

    void TearDown() override {
        watch_ = {};
        PlayJourney::TearDown();
        ExpectNoMissingTexts();
    }

    /// Starts the game and looks at each set of windows a second after it has settled.
    void LaunchWatched() {
        Launch();
        Watch();
    }

    void Watch() {
        watch_ = FrameLoop::Current().EveryFrame(FramePhase::Cleanup, [this] {
            std::vector<std::string> windows = driver->Windows();
            if (windows != lastWindows_) {
                lastWindows_ = std::move(windows);
                settled_ = 0;
            } else if (++settled_ == 60 && !lastWindows_.empty()) {
                Inspect(lastWindows_.back());
            }
        });
    }

    /// Looks at what the window shows now, and leaves a screenshot of it.
    void Inspect(std::string screen) {
        for (std::string& window : driver->Windows()) seenRoutes_.insert(std::move(window));
        std::ranges::replace(screen, ' ', '-');
        if (!inspected_.insert(screen).second) return;
        SCOPED_TRACE(screen);
        Screenshot(fmt::format("screens-{}-{}", GetParam().Name(), screen));
        const float unitsPerPixel = 1 / Get<Scene>()->GetViewport().PixelsPerUnit();
        const Rect window = Rect::FromSize({0, 0}, Vec2(GetParam().size)).Inset(Insets::All(-1));
        const std::vector<VisibleNode> nodes = driver->Tree();
        std::set<std::string> scrolled;
        for (const VisibleNode& node : nodes) {
            if (std::ranges::count(node.components, "ScrollView") || std::ranges::count(node.components, "RectMask"))
                scrolled.insert(node.path + "/");
        }
        const auto inScroll = [&](const std::string& path) {
            return std::ranges::any_of(scrolled, [&](const std::string& prefix) { return path.starts_with(prefix); });
        };
        for (const VisibleNode& node : nodes) {
            if (node.text) ExpectReadable(screen, node);
            if (!node.button || node.path.ends_with("/Background")) continue;
            // A button that cannot be pressed now is measured where it can.
            const Vec2 size = node.rect.Size() * unitsPerPixel;
            if (*node.button && std::round(std::min(size.x, size.y)) < SmallestTarget) {
                Report(fmt::format("the button {} is {:.0f} by {:.0f} units", node.path, size.x, size.y), screen);
            }
            if (!inScroll(node.path) && !window.Contains(node.rect)) {
                Report(fmt::format("the button {} at {:.0f}, {:.0f} reaches beyond the window", node.path,
                                   node.rect.min.x, node.rect.min.y),
                       screen);
            }
        }
        ExpectNoMissingTexts();
    }

    void ExpectReadable(const std::string& screen, const VisibleNode& node) {
        static const std::regex placeholder(R"(\{\d+\})");
        // Such as "lobby/library"; a count such as "2/5" is no id.
        static const std::regex id(R"(^[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+$)");
        const std::string& text = *node.text;
        if (!node.fits.value_or(true)) Report(fmt::format("\"{}\" does not fit {}", text, node.path), screen);
        if (!text.empty() && node.fontSize && std::round(*node.fontSize) < SmallestFont)
            Report(fmt::format("\"{}\" in {} is set at {:.0f} units", text, node.path, *node.fontSize), screen);
        if (TextIds().contains(text) || std::regex_search(text, id))
            Report(fmt::format("{} shows the raw id \"{}\"", node.path, text), screen);
        // A label that keeps to a text id is due a text.
        if (text.empty() && std::ranges::count(node.components, "LocalizedText"))
            Report(fmt::format("{} shows nothing", node.path), screen);
        if (std::regex_search(text, placeholder))
            Report(fmt::format("{} leaves a place unfilled in \"{}\"", node.path, text), screen);
    }

    /// Once for each fault, where it is first seen: a lobby under its popups shows the same again.
    void Report(const std::string& fault, const std::string& screen) {
        if (reported_.insert(fault).second) ADD_FAILURE() << screen << ": " << fault;
    }

    /// An unknown text id shows as nothing, and says so.
    void ExpectNoMissingTexts() {
        for (const std::string& line : warnings_.Take()) {
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("Localization with id"))) << "in " << GetParam().Name();
        }
    }

    const std::set<std::string>& TextIds() {
        if (textIds_.empty()) {
            for (const auto& row : *Get<LocalizationCollection>()) textIds_.insert(row->id);
        }
        return textIds_;
    }

    void ExpectSeen(std::initializer_list<Route> routes) {
        for (const Route route : routes) EXPECT_TRUE(seenRoutes_.contains(std::string(route.Path))) << route.Path;
    }

    /// Opens a window that the game opens only in rare moments, looks at it, and closes it by the back key.
    /// `settle` is the time that its opening takes.
    void OpenAndLook(Route route, RouteParameters parameters = {}, Seconds settle = 1.5s) {
        Get<INavigation>()
            ->Navigate(route, {.parameters = std::move(parameters), .popupLayer = PopupLayer::Top})
            .Detach();
        StepUntilOpen(route);
        StepFor(settle);
        Inspect(std::string(route.Path));
        driver->HoldBackKey(3);
        StepFor(1.5s);
    }

    /// Plays the lobby's popups as `PlayPopups` does, and looks at each a second after it offers to collect: it is
    /// collected at once, before the watch would see it at rest.
    void PlayPopupsLooking() {
        PlayPopups([this] {
            const auto windows = driver->Windows();
            if (windows.empty() || !(CanPress("Footer/Collect") || CanPress("Collect"))) return;
            const std::string screen = windows.back() + " offered";
            if (offered_.insert(screen).second) {
                StepFor(1s);
                Inspect(screen);
            }
        });
    }

    void AwaitLobbyInput() {
        StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Settings"); });
    }

    log::Capture warnings_{log::Level::Warning};
    std::set<std::string> textIds_;
    std::set<std::string> inspected_;
    std::set<std::string> reported_;
    std::set<std::string> offered_;
    std::set<std::string> seenRoutes_;
    std::vector<std::string> lastWindows_;
    int settled_ = 0;
    Subscription watch_;
};

TEST_P(EveryScreenTest, FromTheFirstLaunchThroughTheTutorialToTheLobby) {
    LaunchWatched();
    StepUntil("the consent dialogue", [this] { return Find("ConsentDialogue/Card").has_value(); });
    StepFor(1s);
    Inspect("consent");
    AnswerConsent();

    StepUntilPlayable();
    Inspect("tutorial-first");
    BoardPlayer player = Player();
    player.SolveColor();
    StepUntil("the second colour", [this] { return Board<GameStateModel>().ColorIndex.Value() == 2; });
    StepFor(1.5s);
    Inspect("tutorial-hint");
    Tap("BottomPanel/HintButton");
    StepFor(1s);
    Inspect("tutorial-hinted");
    player.SolveLevel();
    StepFor(1s);
    Inspect("tutorial-won");

    StepUntilOpen(LobbyPuzzleImprovePopup);
    StepFor(1.5s);
    Tap("Improve");
    StepFor(4s);
    Inspect("improve-tutorial-painted");
    Tap("Continue");
    AwaitLobbyInput();
    StepFor(1s);
    Inspect("lobby-library");

    Tap("GalleryTab");
    StepUntilOpen(LobbyGallery);
    StepFor(1.5s);
    Tap("LibraryTab");
    StepUntil("the library", [this] { return !IsOpen(LobbyGallery); });

    Tap("Settings");
    StepUntilOpen(SettingPopup);
    StepFor(1.5s);
    Tap("Close");
    StepUntil("the settings to close", [this] { return !IsOpen(SettingPopup); });

    AwaitLobbyInput();
    driver->HoldBackKey(20);
    StepUntilOpen(AskPopup);
    StepFor(1.5s);
    // The question is asked in the player's language.
    EXPECT_TRUE(ShowsText(Get<IL12>()->InLanguage("ask_popup/exit_title", GetParam().language).value_or("?")));
    Tap("Cancel");
    StepUntil("the answer", [this] { return !IsOpen(AskPopup); });

    ExpectSeen({LobbyLoading, IconContainer, TutorialGameplay, LobbyPuzzleImprovePopup, LobbyScene, LobbyGallery,
                SettingPopup, AskPopup});
}

TEST_P(EveryScreenTest, ALevelWithItsHintsAndTheLobbysPopups) {
    StartPastTutorial();
    Watch();
    AwaitLobbyInput();
    const auto first = Get<PuzzleCollection>()->Items.front();
    Get<ILoadingPopupService>()->StartDownloadScene(GameplayScene, LevelParameters(first->id, 1));
    StepUntilOpen(LevelLoadingPopup);
    StepFor(0.3s);
    Inspect("level-loading");
    StepUntilPlayable();
    Inspect("board");
    Tap("BottomPanel/HintButton");
    StepFor(1s);
    Inspect("board-hint");
    Tap("BottomPanel/Settings");
    StepFor(1s);
    Inspect("board-settings");
    driver->HoldBackKey(30);
    StepFor(1s);
    // The colour's emoji shows after so many moves, and only for a moment.
    Get<GameArraySettings>()->emojiShownAfterPlayerActionsThreshold = {1};
    Player().SolveColor();
    StepUntilOpen(ColorEmojiPopup);
    StepFor(0.4s);
    Inspect("board-colour-done");
    WinLevel();
    PlayPopupsLooking();

    ExpectSeen({GameplayScene, LevelLoadingPopup, ColorEmojiPopup, LobbyLevelCompletePopup});
}

TEST_P(EveryScreenTest, AFinishedPictureTheCalendarAndAChapter) {
    StartPastTutorial();
    const auto first = Get<PuzzleCollection>()->Items.front();
    // Every level of the first picture won, and the calendar due: the next launch brings up what they earn.
    auto progression = Get<IUserProfile>()->GetGenericPuzzlesProgression();
    PuzzleProgress won{.puzzleId = first->id, .lastPlayUnix = 1};
    for (const auto& level : first->levellsIDs) won.partLevelProgress.push_back({.levelId = level, .isComplete = true});
    LevelProgressHelper::SetPuzzleProgress(progression, won);
    Get<IUserProfile>()->SetGenericPuzzlesProgression(progression);
    Quit();
    StartPastTutorial();
    Watch();
    PlayPopupsLooking();
    Tap("Brush");
    StepUntilOpen(CompletePuzzlePopup);
    StepFor(2.5s);
    Tap("Collect");
    StepUntil("the picture's flight", [this] { return !IsOpen(CompletePuzzlePopup); });
    AwaitLobbyInput();
    Tap("GalleryTab");
    StepUntilOpen(LobbyGallery);
    StepFor(1.5s);
    Inspect("gallery-with-picture");
    Tap("LibraryTab");
    StepUntil("the library", [this] { return !IsOpen(LobbyGallery); });

    // The chapter's popup, which the game keeps for a chapter's end, as the lobby would open it. The popup for
    // earned hints has nothing to show and closes as it opens, so it is not looked at.
    const auto carousel = Get<Scene>()->Root().GetAllInChildren<CarouselContainer>().front();
    const std::vector<RouteValue> chapter{carousel, std::make_shared<EventCaller>(nullptr),
                                          Get<LobbyLevelsModel>()->PuzzlesNotStarted()};
    OpenAndLook(UnlockedPuzzlePopUp, {{NavigationParams::Parameters, chapter}});

    ExpectSeen({ReceiveNewPuzzlePopUp, LobbyRewardPopup, DailyRewardPopup, CompletePuzzlePopup, LobbyGallery,
                UnlockedPuzzlePopUp});
}

TEST_P(EveryScreenTest, UpdatesAndALostConnection) {
    const auto requireVersions = [this](std::string_view minimum, std::string_view recommended) {
        DiskFileSystem().Write(
            dataFolder / "title.json",
            fmt::format(R"({{"data": {{"minimumClientVersion": "{}", "recommendedClientVersion": "{}", )"
                        R"("clientUpgradeUrl": "https://store.quillon.invalid/new"}}}})",
                        minimum, recommended));
        options.settings = Settings::Parse(R"({"local": {"titleFile": "title.json"}})", dataFolder / "settings.json");
    };
    extraBindings = [](Container& container) {
        BindRoute<ErrorPopupPresenter>(
            container, Oops, [](Container& game) -> Container& { return *game.Resolve<Container>("ErrorsModule"); });
    };
    LaunchWatched();
    driver->SetNetworkUp(false);
    AnswerConsent();
    StepUntilOpen(ConnectionErrorPopup);
    StepFor(3s);
    Inspect("connection-lost");
    errors.Take();
    driver->SetNetworkUp(true);
    FinishStartUp();
    OpenAndLook(Oops);
    OpenAndLook(SaveErrorPopup, {{NavigationParams::SaveFailure, SaveFailure::ReadOnly},
                                 {NavigationParams::DataFolder, dataFolder.Path().string()}});

    requireVersions(options.application.version, "900");
    Quit();
    LaunchWatched();
    FinishStartUp();
    StepUntilOpen(UpdatePopup);
    StepFor(1.5s);
    Inspect("update");
    Tap("Card/Close");
    StepUntil("the update popup to close", [this] { return !IsOpen(UpdatePopup); });

    requireVersions("900.1", "900.2");
    Quit();
    LaunchWatched();
    StepUntilOpen(ForceUpdatePopup);
    StepFor(1.5s);
    Inspect("force-update");

    ExpectSeen({ConnectionErrorPopup, Oops, SaveErrorPopup, UpdatePopup, ForceUpdatePopup});
}

TEST_P(EveryScreenTest, TheAdsAndTheVideoThatPaysForAHint) {
    StartPastTutorial();
    Watch();
    AdsSettings& ads = *Get<AdsSettings>();
    ads.interstitialAdStartDelaySec = ads.bannerAdStartDelaySec = ads.interstitialAdStartDelayLevelsAttemps =
        ads.bannerAdStartDelayLevelsAttempts = ads.interstitialAdCooldownFromStartSessionSec =
            ads.interstitialADCooldownSecAfterPreviousInterstitial = ads.interstitialADCooldownSecAfterRewarded = 0;
    ads.bannerAdsAllScreens = ads.rewardedAdsHintGet = ads.interAdsAfterCompletionNotLastLevel =
        ads.interAdsAfterCompletionLastLevel = 1;
    AwaitLobbyInput();
    Tap("Settings");
    StepUntilOpen(SettingPopup);
    Tap("Close");
    StepUntil("the settings to close", [this] { return !IsOpen(SettingPopup); });
    StepFor(1s);
    Inspect("lobby-banner");

    Get<IAdvertisement>()->ShowMediationDebugger();
    StepFor(1s);
    Inspect("ad-debugger");
    Tap("AdDebugger/Card/Close");
    StepFor(1s);

    Await(Get<IBoosterManager>()->UseBoosterAsync(InventoryItems::BoosterHintID, HintBalance()));
    OpenLevel(Get<PuzzleCollection>()->Items.front()->id);
    StepFor(1s);
    Inspect("board-banner");

    // With no hint left and no video to be had, the hint button says so.
    LocalAdMediation& mediation = *Get<LocalAdMediation>();
    mediation.FailShows(LocalAdMediation::Format::Rewarded, true);
    mediation.FailLoads(LocalAdMediation::Format::Rewarded, true);
    Tap("BottomPanel/HintButton");
    Tap("BottomPanel/HintButton");
    StepFor(0.6s);
    EXPECT_TRUE(Find("HintButton/Tooltip"));
    Inspect("board-hint-tooltip");
    mediation.FailShows(LocalAdMediation::Format::Rewarded, false);
    mediation.FailLoads(LocalAdMediation::Format::Rewarded, false);
    Get<IAdRewardedController>()->LoadDefaultRewardedAd(false);
    StepFor(5s);

    Tap("BottomPanel/HintButton");
    StepUntil("the video", [this] { return Find("AdRewarded/Card").has_value(); });
    StepFor(1s);
    Inspect("rewarded-video");
    StepFor(LocalAdMediation::VideoLength);

    Get<IDebugPanelProvider>()->OnCheatWin.Raise();
    StepUntil("the interstitial", [this] { return Find("AdInterstitial/Card").has_value(); });
    StepFor(1s);
    Inspect("interstitial");
    driver->HoldBackKey();
    StepFor(1s);
    // As a video that is still loading keeps it open.
    OpenAndLook(AdLoadingPopup, {{NavigationParams::AdLoadingSource, CompletionSource<bool>()}});
    ExpectSeen({AdLoadingPopup});
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenTest, testing::ValuesIn(AllShapes()),
                         [](const testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.Name();
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace quillon
