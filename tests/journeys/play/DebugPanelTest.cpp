/*
 * Opens the debug panel by the launch link and checks who may open it, what it lists, how it keeps
 * input from the game, and what its entries do. Most tests don't tap an entry but find it by label
 * in the console and run its action, or use its getter and setter, then look for the effect in the
 * game's own services. Ads go to a recorder bound in place of the real service, which keeps the
 * calls in order. The last tests restart the game or reset the profile, so they also check what is
 * still there afterwards.
 */
#include "engine/console/OptionsConsole.h"
#include "engine/scene/Scene.h"
#include "engine/storage/IPreferences.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/Gameplay/src/Infrastructure/Model/MoveData.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Writes down what it is asked to show.
class RecordingAds final : public IAdvertisement,
                           public IAdBannerController,
                           public IAdInterstitialController,
                           public IAdRewardedController,
                           public TaskOwner {
public:
    void Initialize(bool, bool) override {}
    void ShowMediationDebugger() override { calls.emplace_back("debugger"); }
    void ShowBanner() override { calls.emplace_back("show banner"); }
    void HideBanner() override { calls.emplace_back("hide banner"); }
    UtcTime LastInterstitialShowTime() const override { return {}; }
    // Notes the request and answers that no ad was shown. The suffix is added only if the caller
    // waits for loading, so a plain "interstitial test" also proves that it did not.
    Task<bool> ShowInterstitial(std::string placementName, bool waitAdLoading) override {
        calls.push_back("interstitial " + placementName + (waitAdLoading ? " waiting" : ""));
        co_return false;
    }
    bool IsRewardedReady() const override { return false; }
    UtcTime LastRewardedShowTime() const override { return {}; }
    void LoadDefaultRewardedAd(bool) override {}
    Task<> ShowRewarded(std::string placementName, bool waitAdLoading) override {
        calls.push_back("rewarded " + placementName + (waitAdLoading ? " waiting" : ""));
        co_return;
    }
    // Leaves nothing in `calls`, unlike ShowRewarded above.
    Task<bool> ShowRewardedAsync(std::string) override { co_return false; }

    // One list for all four interfaces, so the order holds between banner, interstitial, rewarded
    // and debugger calls too.
    std::vector<std::string> calls;
};

class DebugPanelTest : public PlayJourney {
protected:
    // The value has to match exactly: the first test shows `Enabled` and `on` being refused.
    static constexpr auto Link = "quillon://debugTools?debug_panel=enabled";

    DebugPanelTest() {
        options.application.launchLink = Link;
        // Member initializers run before the constructor's body, so `ads` exists here although it
        // is declared last. The lambda copies the shared pointer; the game and the test then hold
        // the same recorder, also across restarts.
        extraBindings = [ads = ads](Container& container) {
            container.Bind<IAdvertisement, IAdBannerController, IAdInterstitialController, IAdRewardedController>()
                .ToInstance(ads)
                .AsOverride();
        };
    }

    OptionsConsole& Console() { return *Get<OptionsConsole>(); }

    /// As a tap on the entry would.
    void Run(std::string_view label) {
        const OptionEntry* entry = Console().Find(label);
        // A missing label fails the test but returns only from this method, so the caller goes on.
        // An entry that is not an action makes std::get throw.
        ASSERT_NE(entry, nullptr) << label;
        std::get<OptionEntry::Action>(entry->value).run();
    }

    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const OptionEntry& entry : Console().Entries()) labels.push_back(entry.category + ": " + entry.label);
        return labels;
    }

    /// The centre of the console's tab, in window pixels.
    Vec2 TabPixel() {
        // Without a tab this fails the test and gives the window's corner, so that the caller can
        // still finish.
        const auto tab = Find("OptionsConsole");
        EXPECT_TRUE(tab);
        return tab ? tab->rect.Center() : Vec2();
    }

    // A profile with no segment reads as an empty string.
    std::string Segment() { return Get<IUserProfile>()->GetUserData().segmentName.value_or(""); }

    // Needs the panel's entries to be there, as the found one is used without a check. The
    // reference leads into the console's own entry.
    const OptionEntry::Choice& SegmentEntry() {
        return std::get<OptionEntry::Choice>(Console().Find("Current Segment")->value);
    }

    /// Chooses the segment in the panel, and runs until its configuration has loaded.
    void SwitchSegment(const std::string& name) {
        // Works on a local selector, so nothing is chosen until it is handed back through the
        // setter.
        OptionSelector selector = SegmentEntry().get();
        const auto& names = selector.Options();
        // Turns the name into its place in the list: the third name gives 2. A name that is not
        // listed gives the list's length, so callers pass one of the options.
        selector.Select(static_cast<int>(std::ranges::find(names, name) - names.begin()));
        SegmentEntry().set(selector);
        // Listening starts before the action runs, so that the line cannot slip by. Info is the
        // level asked for, as the line waited for is no error.
        log::Capture lines{log::Level::Info};
        Run("Select Segment");
        // Kept outside the check, and only ever set: other lines that follow the right one do not
        // undo it.
        bool loaded = false;
        StepUntil("the segment's configuration", [&] {
            for (const std::string& line : lines.Take())
                loaded |= line == "Configs for segment " + name + " have been loaded";
            return loaded;
        });
    }

    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
};

TEST_F(DebugPanelTest, WithoutTheLinkThereIsNoPanelToOpen) {
    // Each link comes with the words its error must contain; null means that no error is looked
    // for.
    const std::pair<const char*, const char*> cases[]{
        {"", nullptr},
        {"quillon://debugTools?debug_panel=Enabled", R"("Enabled" is not "enabled")"},
        {"quillon://debugTools?debug_panel=on", R"("on" is not "enabled")"},
        {"quillon://debugTools?skipCDN=1", nullptr},
    };
    for (const auto& [link, named] : cases) {
        SCOPED_TRACE(link);
        // An empty string stands for a start with no link at all, not for an empty link.
        options.application.launchLink = *link ? std::optional<std::string>(link) : std::nullopt;
        StartPastTutorial();
        if (named) {
            EXPECT_THAT(errors.Take(), ElementsAre(AllOf(StartsWith("The launch link's \"debug_panel\" is ignored"),
                                                         HasSubstr(named))));
        }
        EXPECT_FALSE(Get<IDebugPanelProvider>()->IsInitialized());
        EXPECT_FALSE(Console().IsInitialized());
        EXPECT_THAT(Console().Entries(), IsEmpty());
        EXPECT_FALSE(Find("OptionsConsole"));

        // Even when asked directly, a console without a panel stays closed and leaves the scene's
        // input free. Otherwise the game could be locked behind something that nobody sees.
        Console().Open();
        Step(2);
        EXPECT_FALSE(Console().IsOpen());
        EXPECT_FALSE(Get<Scene>()->GetInput().IsHeld());
        // Ends this game, so that the next turn starts a new one with its own link.
        Quit();
    }
}

TEST_F(DebugPanelTest, TheLinkGivesEveryEntryOnceInItsOrder) {
    StartPastTutorial();
    ASSERT_TRUE(Get<IDebugPanelProvider>()->IsInitialized());
    // The panel is already set up here. Doing it again must not double anything, and the full list
    // below would show an entry that came twice.
    Get<IDebugPanelProvider>()->InitDebugPanel();

    EXPECT_THAT(Labels(), ElementsAre("Advertisement: Hide Banner", "Advertisement: Show Banner",
                                      "Advertisement: Show Interstitial", "Advertisement: Show Rewarded Interstitial",
                                      "Advertisement: Show Mediation Debugger", "General: Reset Player Prefs",
                                      "UserProfile: Reset User Profile", "UserProfile: Reset Game Progression",
                                      "UserProfile: Reset DailyReward Progression", "UserProfile: Current Segment",
                                      "UserProfile: Select Segment", "Level: Win", "Gameplay Divider: DividerAmount",
                                      "Popups: ShowUpdate", "Popups: ShowForceUpdate",
                                      "Sprite Loading: Disable Preloading", "Sprite Loading: Enable Preloading",
                                      "Analytic: SendTestFirebaseEvent", "Other: ShowPuzzleName"));
}

TEST_F(DebugPanelTest, TheTabOpensAPanelThatKeepsThePointerAndTheBackKeyFromTheGame) {
    StartPastTutorial();
    Screenshot("tab");
    Tap(TabPixel());
    Step(3);
    ASSERT_TRUE(Console().IsOpen());
    Screenshot("open");

    // A tap on the carousel's play button, and the back key that would ask to leave the game, reach nothing.
    const auto play = Find("Play");
    ASSERT_TRUE(play);
    Tap(play->rect.Center());
    StepFor(1s);
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyScene));
    EXPECT_FALSE(IsOpen(NavigationRoutes::GameplayScene));
    EXPECT_FALSE(IsOpen(NavigationRoutes::LevelLoadingPopup));

    // The open panel uses up this press by closing itself. The lobby must not see it too, or the
    // question about leaving would open.
    driver->HoldBackKey();
    StepFor(1s);
    EXPECT_FALSE(Console().IsOpen());
    EXPECT_FALSE(IsOpen(NavigationRoutes::AskPopup));
    EXPECT_FALSE(Get<Scene>()->GetInput().IsHeld());
}

TEST_F(DebugPanelTest, WhileItIsOpenTheBoardUnderItTakesNoPiece) {
    StartPastTutorial();
    OpenLevel(Get<PuzzleCollection>()->Items.front()->id);
    BoardPlayer player = Player();
    const auto pieces = player.Pieces(PolyominoGamePosition::Table);
    ASSERT_FALSE(pieces.empty());

    Console().Open();
    Step(2);
    // Lets go even though nothing was taken, so that the pointer is not still down for the second
    // try.
    EXPECT_FALSE(player.Take(*pieces.front()));
    player.Release();
    Console().Close();
    Step(2);
    // The very same piece can now be taken, so it was the panel that refused it before and not the
    // board.
    EXPECT_TRUE(player.Take(*pieces.front()));
    player.Release();
    player.Settle();
}

TEST_F(DebugPanelTest, AdEntriesShowTestAdsAtOnce) {
    StartPastTutorial();
    for (const char* label :
         {"Hide Banner", "Show Banner", "Show Interstitial", "Show Rewarded Interstitial", "Show Mediation Debugger"}) {
        Run(label);
    }
    // One call for each label, in the order they were run, and none of them waiting for an ad to
    // load.
    EXPECT_THAT(ads->calls,
                ElementsAre("hide banner", "show banner", "interstitial test", "rewarded test", "debugger"));
}

TEST_F(DebugPanelTest, SmallEntriesSwitchWhatTheyName) {
    StartPastTutorial();
    auto& preloads = *Get<FinalImagePreloadManager>();
    Run("Disable Preloading");
    EXPECT_FALSE(preloads.isPreloadAvailable);
    Run("Enable Preloading");
    EXPECT_TRUE(preloads.isPreloadAvailable);

    auto& names = *Get<LobbyCheatModel>();
    // The entry flips the setting instead of switching it on, so the test compares with the state
    // from before.
    const bool shown = names.IsShowDebugName();
    Run("ShowPuzzleName");
    EXPECT_NE(names.IsShowDebugName(), shown);

    Run("SendTestFirebaseEvent");
    EXPECT_THAT(Recorded("events"), Contains(HasSubstr(R"("test_event")")));

    Get<IPreferences>()->SetInt("PromptShowedCount", 1);
    Run("Reset Player Prefs");
    EXPECT_FALSE(Get<IPreferences>()->HasKey("PromptShowedCount"));
    // Clearing the preferences alone lets the game run on; the profile resets further down must
    // quit.
    EXPECT_FALSE(driver->IsQuitting());
}

TEST_F(DebugPanelTest, TheUpdatePopupsOpenWithAnEmptyLink) {
    StartPastTutorial();
    for (const Route route : {NavigationRoutes::UpdatePopup, NavigationRoutes::ForceUpdatePopup}) {
        // The label follows from the route, so each popup is opened by its own entry.
        Run(route == NavigationRoutes::UpdatePopup ? "ShowUpdate" : "ShowForceUpdate");
        StepUntilOpen(route);
        Screenshot(std::string(route.Path));
        Tap("Update");
        Step(2);
        // With no link to follow, the button must leave the popup where it is.
        EXPECT_TRUE(IsOpen(route));
    }
}

TEST_F(DebugPanelTest, WinFinishesTheLevelOnShowAndNothingElsewhere) {
    StartPastTutorial();
    // Taken before the cheat, to show that a win with no level on show opens and closes no window.
    const auto windows = driver->Windows();
    Run("Win");
    // Thirty steps give a window that should not come the time to appear.
    Step(30);
    EXPECT_EQ(driver->Windows(), windows);

    const std::string puzzle = Get<PuzzleCollection>()->Items.front()->id;
    OpenLevel(puzzle);
    Run("Win");
    StepUntil("the lobby", [this] { return IsOpen(NavigationRoutes::LobbyScene); });
    EXPECT_TRUE(SavedLevel(puzzle).isComplete);
}

TEST_F(DebugPanelTest, TheDividerEntryStartsAtHalfAndReachesThePanel) {
    StartPastTutorial();
    const auto& divider = std::get<OptionEntry::Number>(Console().Find("DividerAmount")->value);
    // Read through the entry and through the provider each time: a 30 set in the entry has to
    // arrive in the panel, not just in the console.
    EXPECT_EQ(divider.get(), 50);
    EXPECT_EQ(Get<IDebugPanelProvider>()->DividerAmount(), 50);
    divider.set(30);
    EXPECT_EQ(divider.get(), 30);
    EXPECT_EQ(Get<IDebugPanelProvider>()->DividerAmount(), 30);
}

TEST_F(DebugPanelTest, ASegmentSwitchLoadsTheChosenSegmentInTheLobbyAndInALevel) {
    StartPastTutorial();
    const std::string first = Segment();
    // The selector must start on the profile's own segment, not simply on the first in the list.
    EXPECT_EQ(SegmentEntry().get().SelectedText(), first);
    EXPECT_THAT(SegmentEntry().get().Options(), Contains("all-ads"));

    SwitchSegment("all-ads");
    EXPECT_EQ(Segment(), "all-ads");
    EXPECT_EQ(Get<IConfigurationsManager>()->CurrentSegment(), "all-ads");
    EXPECT_TRUE(Get<IConfigurationsManager>()->Inited());

    OpenLevel(Get<PuzzleCollection>()->Items.front()->id);
    // Switches back with a level open. Winning that level afterwards shows that the new
    // configuration has not broken the board in play.
    SwitchSegment(first);
    EXPECT_EQ(Get<IConfigurationsManager>()->CurrentSegment(), first);
    Screenshot("level after switch");
    WinLevel();

    // The choice is the profile's, and the next launch starts there.
    Quit();
    StartPastTutorial();
    EXPECT_EQ(SegmentEntry().get().SelectedText(), first);
}

TEST_F(DebugPanelTest, ASegmentMissingFromTheListSelectsTheFirst) {
    StartPastTutorial();
    UserData data = Get<IUserProfile>()->GetUserData();
    // A name that no option has; it is saved before quitting, so that the next launch reads it
    // from the profile.
    data.segmentName = "gone";
    Get<IUserProfile>()->SetUserData(data);
    Quit();
    options.application.launchLink = Link;
    Launch();
    FinishStartUp();
    const OptionSelector selector = SegmentEntry().get();
    // Index 0 keeps the selector on a real option although the name was not found.
    EXPECT_EQ(selector.SelectedIndex(), 0);
}

// The flags tell what outlives the reset. Daily reward progress has none, because all three resets
// clear it.
struct Reset {
    const char* label;
    bool keepsLanguage;
    bool keepsTutorial;
    bool keepsPuzzles;
};

class ProfileResetTest : public DebugPanelTest, public testing::WithParamInterface<Reset> {};

TEST_P(ProfileResetTest, ResetsItsSectionsClearsThePreferencesAndQuits) {
    StartPastTutorial();
    const std::string puzzle = Get<PuzzleCollection>()->Items.front()->id;
    OpenLevel(puzzle);
    // Gives the profile a finished level, so that there is puzzle progress to lose or keep.
    WinLevelByCheat();
    auto& profile = *Get<IUserProfile>();
    GenericData data = profile.GetGenericData();
    // Any day but 0 would do: the reset has to bring it back to 0, and that must show.
    data.dailyRewardProgression.CurrentDay = 2;
    profile.SetGenericData(data);
    const auto language = profile.GetGenericData().userInterfaceLanguage;
    // Without a language set beforehand, a reset that keeps it would look like one that clears it.
    ASSERT_TRUE(language);

    Run(GetParam().label);
    EXPECT_TRUE(driver->IsQuitting());
    EXPECT_FALSE(Get<IPreferences>()->HasKey("IsFirstStart"));
    // Read again after the reset, as `data` is the copy from before it.
    const GenericData after = profile.GetGenericData();
    EXPECT_EQ(after.dailyRewardProgression.CurrentDay, 0);
    EXPECT_EQ(after.userInterfaceLanguage.has_value(), GetParam().keepsLanguage);
    // A step other than 0 means that the tutorial is remembered. After "Reset Game Progression"
    // the language is still set, the step is 0 and the list of puzzles is empty.
    EXPECT_EQ(after.lastLobbyTutorialPassedStep != 0, GetParam().keepsTutorial);
    EXPECT_EQ(profile.GetGenericPuzzlesProgression().puzzlesProgresses.empty(), !GetParam().keepsPuzzles);
}

// From top to bottom the resets keep more: first nothing, then the language, then all but the
// daily reward.
INSTANTIATE_TEST_SUITE_P(Each, ProfileResetTest,
                         testing::Values(Reset{"Reset User Profile", false, false, false},
                                         Reset{"Reset Game Progression", true, false, false},
                                         Reset{"Reset DailyReward Progression", true, true, true}));

}  // namespace
}  // namespace quillon
