#include <filesystem>
#include <system_error>

#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player who wins levels while the disk will not take them, and hears of it.
class SaveTroubleJourney : public PlayJourney {
protected:
    void WinNext() {
        OpenLevel(puzzle, ++won);
        WinLevel();
        PlayPopups();
    }

    /// To the lobby, with the first level of the first puzzle won while the disk took it.
    void StartHavingWonOne() {
        StartPastTutorial();
        puzzle = Get<PuzzleCollection>()->Items.front()->id;
        WinNext();
    }

    /// Runs until the save notice shows, checks that it says why and where, and answers it as a player would.
    void ReadNotice(std::string_view reason, std::string_view answer) {
        StepUntilOpen(NavigationRoutes::SaveErrorPopup);
        StepFor(0.5s);
        const auto shows = [this](const std::function<bool(std::string_view)>& match) {
            return std::ranges::any_of(driver->Tree(),
                                       [&](const VisibleNode& node) { return node.text && match(*node.text); });
        };
        EXPECT_TRUE(shows([this](std::string_view text) { return text.ends_with(dataFolder.Path().string()); }))
            << "the notice does not name the data folder";
        EXPECT_TRUE(shows([&](std::string_view text) { return text.starts_with(reason); }))
            << "the notice does not say " << reason;
        Tap(answer);
        StepUntil("the notice closes", [this] { return !IsOpen(NavigationRoutes::SaveErrorPopup); });
    }

    /// Counts the notices from now on, in this launch.
    void WatchNotices() {
        notices = 0;
        watch_ = Get<INavigation>()->OnOpenWindowHandler.Subscribe([this](Route route) {
            if (route == NavigationRoutes::SaveErrorPopup) ++notices;
        });
    }

    /// Plays the lobby's popups, playing on past any notice.
    void PlayPopupsPastNotices() {
        PlayPopups([this] {
            if (CanPress("PlayOn")) Tap("PlayOn");
        });
    }

    /// What the journey's gift showed while the lobby played its popups: what it held, whether it said that it was
    /// kept for later, and the count of hints that it left.
    struct GiftShown {
        std::string amount;
        bool kept = false;
        std::string hints;
    };

    /// Plays the lobby's popups past any notice, watching the journey's gift.
    GiftShown PlayPopupsWatchingTheGift(const std::string& shotOfKept = {}) {
        GiftShown gift;
        PlayPopups([&] {
            if (CanPress("PlayOn")) Tap("PlayOn");
            for (const VisibleNode& node : driver->Tree()) {
                if (!node.text || node.path.find("/LobbyRewardPopup/") == std::string::npos) continue;
                if (node.path.ends_with("/Amount")) gift.amount = *node.text;
                if (*node.text == KeptNote && !std::exchange(gift.kept, true) && !shotOfKept.empty()) {
                    StepFor(1s);
                    Screenshot(shotOfKept);
                }
                if (node.path.find("/HintCounter/") != std::string::npos) gift.hints = *node.text;
            }
        });
        return gift;
    }

    /// The hints of the journey's gifts and the start, leaving out the calendar's, which opens once enough levels are
    /// won.
    int JourneyHints() { return HintBalance() - DailyHintsGiven(); }

    /// The level that the lobby's play button offers, by its label.
    std::string Offered() {
        const auto label = Find("Buttons/Play/Face/Row/Label");
        return label && label->text ? *label->text : "";
    }

    static constexpr auto KeptNote = "Kept for you until the game can save again";

    std::vector<int> Finished() {
        std::vector<int> levels;
        for (int level = 1; level <= 4; ++level)
            if (SavedLevel(puzzle, level).isComplete) levels.push_back(level);
        return levels;
    }

    std::string puzzle;
    int won = 0;
    int notices = 0;

private:
    Subscription watch_;
};

/// A player whose disk fills up: from some moment on every change to a file fails, as it does with no room left.
class FullDiskTest : public SaveTroubleJourney {
protected:
    FullDiskTest() {
        options.wrapFiles = [this](std::shared_ptr<IFileSystem> files) {
            disk = std::make_shared<FaultyFileSystem>(std::move(files));
            disk->FailWith(ENOSPC);
            if (full) Fill();
            return disk;
        };
    }

    void Fill() {
        full = true;
        disk->FailWhen([](std::string_view operation, const Path&) {
            return operation == "Write" || operation == "Append" || operation == "Move" || operation == "CreateFolder";
        });
    }

    void Empty() {
        full = false;
        disk->Heal();
    }

    std::shared_ptr<FaultyFileSystem> disk;
    bool full = false;
};

TEST_F(FullDiskTest, PlayGoesOnLosesNothingSavedAndSavesAgainOnceThereIsRoom) {
    const auto noRoom = HasSubstr(std::generic_category().message(ENOSPC));
    StartHavingWonOne();
    const int hints = HintBalance();
    const std::size_t records = Recorded("product").size();

    Fill();
    WatchNotices();
    OpenLevel(puzzle, ++won);
    ReadNotice("The disk is full", "PlayOn");
    WinLevel();
    // The journey's gift waits for room for its transaction, and says so; the journey goes on meanwhile.
    const GiftShown gift = PlayPopupsWatchingTheGift("gift-kept-on-a-full-disk");
    EXPECT_TRUE(gift.kept);
    EXPECT_EQ(gift.amount, "+1");
    EXPECT_EQ(Offered(), "Level 3") << "the lobby offers the level that was won";
    Screenshot("lobby-after-unsaved-win");
    EXPECT_EQ(notices, 1) << "a run of failed writes is told of once";
    EXPECT_EQ(Finished(), (std::vector{1, 2})) << "the game forgot what it could not save";
    EXPECT_EQ(Recorded("product").size(), records);
    EXPECT_THAT(errors.Take(), Each(noRoom));

    // A launch on a full disk finds all that was saved, and nothing that was not.
    Quit();
    Launch();
    WatchNotices();
    FinishStartUp();
    ReadNotice("The disk is full", "Retry");
    StepUntilOpen(NavigationRoutes::LobbyScene);
    PlayPopupsPastNotices();
    EXPECT_EQ(Finished(), std::vector{1});
    EXPECT_EQ(Offered(), "Level 2");
    EXPECT_EQ(HintBalance(), hints);
    EXPECT_THAT(errors.Take(), Each(noRoom));

    Empty();
    won = 1;
    WinNext();
    WinNext();
    const int given = HintBalance();
    EXPECT_GT(given, hints) << "the journey's gifts were not given once there was room";
    EXPECT_GT(Recorded("product").size(), records);

    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    PlayPopups();
    EXPECT_EQ(Finished(), (std::vector{1, 2, 3}));
    EXPECT_EQ(HintBalance(), given);
}

/// The same on a real disk: the data folder is a small file system of its own, which the test fills up or makes
/// read-only under the running game.
class SmallDiskTest : public SaveTroubleJourney {
protected:
    void SetUp() override {
        if (const auto why = SmallDisk::WhyNot(dataFolder.Path())) GTEST_SKIP() << "no small disk here: " << *why;
        disk.emplace(dataFolder.Path());
    }

    void TearDown() override {
        PlayJourney::TearDown();
        disk.reset();
    }

    /// Takes the errors that the trouble brings: those that name its reason, and the sign-in's and the journey's
    /// that wait for it.
    void ExpectOnlyErrorsOf(std::string_view reason) {
        EXPECT_THAT(errors.Take(), Each(AnyOf(HasSubstr(std::string(reason)), HasSubstr("could not use"),
                                              HasSubstr("could not be given"), HasSubstr("Login error"),
                                              HasSubstr("login attempts"), HasSubstr("retry auth"))));
    }

    /// Half-written files that a failed write left behind.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> partial;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.starts_with(".partial")) partial.push_back(entry.path().string());
        }
        return partial;
    }

    std::optional<SmallDisk> disk;
};

const std::string NoRoom = std::generic_category().message(ENOSPC);
const std::string ReadOnlyFolder = std::generic_category().message(EROFS);

TEST_F(SmallDiskTest, AFullDiskIsToldOfOncePlayGoesOnAndWhatItKeptIsWrittenAtQuitOnceThereIsRoom) {
    StartHavingWonOne();

    const int hints = JourneyHints();
    disk->Fill();
    WatchNotices();
    OpenLevel(puzzle, ++won);
    ReadNotice("The disk is full", "PlayOn");
    WinLevel();
    const GiftShown kept = PlayPopupsWatchingTheGift();
    EXPECT_TRUE(kept.kept);
    EXPECT_EQ(kept.amount, "+1");
    EXPECT_EQ(Offered(), "Level 3");
    EXPECT_EQ(notices, 1) << "a run of failed writes is told of once";
    EXPECT_EQ(Finished(), (std::vector{1, 2}));
    EXPECT_EQ(JourneyHints(), hints);
    EXPECT_THAT(Leftovers(), IsEmpty());
    ExpectOnlyErrorsOf(NoRoom);

    // With room again, what the profile kept is written as the game quits, with no more play, and the next start
    // gives the gift that was owed.
    disk->Free();
    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    const GiftShown given = PlayPopupsWatchingTheGift();
    EXPECT_FALSE(given.kept);
    EXPECT_EQ(given.hints, std::to_string(HintBalance())) << "the gift's counter tells the hints that the player has";
    EXPECT_EQ(JourneyHints(), hints + 1);
    EXPECT_EQ(Finished(), (std::vector{1, 2}));
    EXPECT_EQ(Offered(), "Level 3");

    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    EXPECT_EQ(PlayPopupsWatchingTheGift().amount, "") << "the owed gift came twice";
    EXPECT_EQ(JourneyHints(), hints + 1);
    EXPECT_EQ(Offered(), "Level 3");
}

TEST_F(SmallDiskTest, ALaunchOnAFullDiskEndsInTheNoticeAndGoesOnOnceThereIsRoom) {
    StartHavingWonOne();
    Quit();

    disk->Fill();
    Launch();
    WatchNotices();
    ReadNotice("The disk is full", "Retry");
    // Trying again on a disk that is still full tells again, over the loading screen that waits.
    ReadNotice("The disk is full", "Retry");
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyLoading));
    StepUntilOpen(NavigationRoutes::SaveErrorPopup);
    StepFor(1s);
    Screenshot("save-error-at-launch");

    disk->Free();
    Tap("Retry");
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    PlayPopups();
    EXPECT_EQ(Finished(), std::vector{1});
    ExpectOnlyErrorsOf(NoRoom);
}

TEST_F(SmallDiskTest, AFolderThatTurnsReadOnlyIsToldOfOnceAndPlayGoesOnToBeSavedLater) {
    StartHavingWonOne();
    const int hints = JourneyHints();

    disk->MakeReadOnly();
    WatchNotices();
    OpenLevel(puzzle, ++won);
    ReadNotice("The game's folder can't be written", "PlayOn");
    WinLevel();
    const GiftShown kept = PlayPopupsWatchingTheGift();
    EXPECT_TRUE(kept.kept);
    EXPECT_EQ(kept.amount, "+1");
    EXPECT_EQ(Offered(), "Level 3");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Finished(), (std::vector{1, 2}));
    ExpectOnlyErrorsOf(ReadOnlyFolder);

    // The next win that is written brings the owed gift.
    disk->MakeWritable();
    OpenLevel(puzzle, ++won);
    WinLevel();
    const GiftShown given = PlayPopupsWatchingTheGift();
    EXPECT_FALSE(given.kept);
    EXPECT_EQ(given.hints, std::to_string(HintBalance())) << "the gift's counter tells the hints that the player has";
    EXPECT_EQ(JourneyHints(), hints + 1);
    EXPECT_EQ(notices, 1);

    Quit();
    StartGame();
    StepUntilOpen(NavigationRoutes::LobbyScene);
    EXPECT_EQ(PlayPopupsWatchingTheGift().amount, "") << "the owed gift came twice";
    EXPECT_EQ(Finished(), (std::vector{1, 2, 3}));
    EXPECT_EQ(JourneyHints(), hints + 1);
    EXPECT_EQ(Offered(), "Level 4");
}

}  // namespace
}  // namespace quillon
