#include "engine/json/Json.h"
#include "engine/storage/UserFolders.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/backend/IBackendClient.h"
#include "tests/support/HostProcess.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A new player's first journey with every address at a real host over TLS.
class RemoteHostTest : public PlayJourney {
protected:
    RemoteHostTest() { options.settings = Settings::Parse(host.SettingsText()); }

    void Watch() {
        opened = Get<INavigation>()->OnOpenWindowHandler.Subscribe(
            [this](Route route) { windows.emplace_back(route.Path); });
    }

    /// Plays the lobby's card, wins its level with the pointer, and takes what the lobby hands out.
    void WinTheCard() {
        AwaitLobbyInput();
        Tap("Play");
        StepUntilPlayable();
        WinLevel();
        PlayPopups();
    }

    /// The game's sign-ins so far, each of which has the host issue a ticket.
    int SignIns() {
        for (const auto& line : infoLines.Take()) signIns += line.starts_with("Login success!") ? 1 : 0;
        return signIns;
    }

    /// The player's save as this device holds it, section by section as it goes to the backend, and its hints.
    /// A new puzzle's record is stamped into the lobby's copy of the list and saved with the section's next change,
    /// so it is left out on both sides.
    BackendData DevicesSave() {
        const auto profile = Get<IUserProfile>();
        BackendData save{{GenericData::SectionName, ToJson(profile->GetGenericData())},
                         {UserData::SectionName, ToJson(profile->GetUserData())},
                         {GenericPuzzlesProgression::SectionName, ToJson(profile->GetGenericPuzzlesProgression())},
                         {InventoryItems::BoosterHintID, std::to_string(HintBalance())}};
        // A segment's reassignment deletes the section once it has been applied.
        if (const auto updated = profile->GetUpdatedUserData(); updated != UpdatedUserData::Default())
            save[UpdatedUserData::SectionName] = ToJson(updated);
        return WithoutUnlockTimes(save);
    }

    BackendData HostsSave() {
        const auto backend = Get<IBackendClient>();
        BackendData save = Await(backend->GetUserDataAsync(*Get<IUserProfile>()->UserId()));
        for (const auto& item : Await(backend->GetInventoryAsync()).items) {
            if (item.itemId == InventoryItems::BoosterHintID) save[item.itemId] = std::to_string(*item.remainingUses);
        }
        return WithoutUnlockTimes(save);
    }

    /// Leaves out the records of puzzles never played, which the lobby adds to its copy of the list with their unlock
    /// times when it offers them.
    static BackendData WithoutUnlockTimes(BackendData save) {
        auto& text = save[GenericPuzzlesProgression::SectionName];
        auto progression = FromJson<GenericPuzzlesProgression>(text);
        std::erase_if(*progression.puzzlesProgresses, [](const PuzzleProgress& puzzle) {
            return puzzle.lastPlayUnix == 0 && puzzle.partLevelProgress.empty();
        });
        text = ToJson(progression);
        return save;
    }

    log::Capture infoLines{log::Level::Info};
    int signIns = 0;
    HostProcess host{{"--site", ShareFolder() / "site"}};
    std::vector<std::string> windows;
    Subscription opened;
};

TEST_F(RemoteHostTest, TheFirstJourneyOutlivesARestartOfTheHostWithOneSignInARun) {
    PlayTutorial();
    Watch();
    WinTheCard();
    EXPECT_EQ(SignIns(), 1);

    // The host goes in the middle of a level, which is won while it is away.
    AwaitLobbyInput();
    Tap("Play");
    StepUntilPlayable();
    host.Stop();
    WinLevel();
    PlayPopups();
    Screenshot("remote-offline-lobby");
    const int hints = HintBalance();
    // The save waits on the device; saying so is the only error.
    Await(Get<IUserProfile>()->UploadCachedData());
    EXPECT_THAT(errors.Take(),
                AllOf(Not(IsEmpty()), Each(HasSubstr("Error while working with user profile: Cannot reach"))));

    host.Restart();
    WinTheCard();
    EXPECT_THAT(windows, Contains(std::string(NavigationRoutes::LobbyRewardPopup.Path)));
    // What the next level's end and the profile's timer would send.
    Await(Get<IBoosterSynchronizationManager>()->SynchronizeBoostersAsync({}));
    Await(Get<IUserProfile>()->UploadCachedData());
    EXPECT_EQ(SignIns(), 1);
    EXPECT_GT(HintBalance(), hints);
    const BackendData save = DevicesSave();
    EXPECT_EQ(HostsSave(), save);

    // The next run signs in anew, and finds the whole save at the host.
    Quit();
    StartGame();
    AwaitLobbyInput();
    EXPECT_EQ(SignIns(), 2);
    EXPECT_EQ(DevicesSave(), save);
}

}  // namespace
}  // namespace quillon
