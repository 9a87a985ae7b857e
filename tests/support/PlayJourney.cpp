/*
 * Plays levels and the lobby between them on top of the journey's driver. A test first gets to the
 * lobby, either past the tutorial by editing the saved profile or through it by playing, then
 * opens levels and wins or leaves them, each of which ends back in the lobby. Other methods read
 * what the profile has saved and work out from the reward tables what it should hold, so that a
 * test can compare the two.
 */
#include "tests/support/PlayJourney.h"

#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

void PlayJourney::StartPastTutorial() {
    Launch();
    const auto consent = Get<IConsentService>();
    // The start-up is taken apart here, as the profile has to be changed between the consent and
    // the end of loading.
    StepUntil("the consent flow", [&] { return consent->IsInitialized() || Find("ConsentDialogue/Card"); });
    if (!consent->IsInitialized()) AnswerConsent();

    const auto profile = Get<IUserProfile>();
    StepUntil("the profile", [&] { return profile->Inited(); });
    GenericData data = profile->GetGenericData();
    // `exchange` sets the flag and gives its old value, so a second start on the same data folder
    // is not new and gets no second gift of hints.
    const bool isNew = !std::exchange(data.isTutorialCompleted, true);
    data.lastLobbyTutorialPassedStep = static_cast<int>(LobbyTutorialStep::Finish);
    // The edits were made to a copy and count only once set. This comes before `FinishStartUp`, so
    // that the tutorial is marked as passed by the time the loading screen closes.
    profile->SetGenericData(data);
    FinishStartUp();

    // A lobby that is stood in for has not done so.
    if (const auto guide = Get<GlobalLobbyTutorialModel>(); !guide->IsInitialized()) guide->Initialize();
    if (isNew)
        Await(Get<IBoosterManager>()->GiveBoosterAsync(InventoryItems::BoosterHintID,
                                                       Get<GameSettings>()->hintStartBalance));
}

void PlayJourney::PlayTutorial(bool withScreenshots) {
    const auto shoot = [&](const std::string& name) {
        if (withScreenshots) Screenshot(name);
    };
    Launch();
    // Needs a data folder without an answer: with one saved the dialogue does not show, and the
    // tap would wait in vain.
    AnswerConsent();
    StepUntilPlayable();
    BoardPlayer player = Player();
    player.SolveColor();
    StepFor(1.5s);
    Tap("BottomPanel/HintButton");
    StepFor(1s);
    player.SolveLevel();

    StepUntilOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
    StepFor(1.5s);
    shoot("improve-tutorial-before");
    Tap("Improve");
    StepFor(0.9s);
    shoot("improve-tutorial-painting");
    StepFor(1.5s);
    shoot("improve-tutorial-painted");
    Tap("Continue");
    // The lobby's route alone is not enough, as the popup can still be open over it.
    StepUntil("the lobby", [this] {
        return IsOpen(NavigationRoutes::LobbyScene) && !IsOpen(NavigationRoutes::LobbyPuzzleImprovePopup);
    });
}

void PlayJourney::AwaitLobbyInput() {
    StepUntilLobbyTakes("the lobby's input", [this] {
        const auto play = Find("Play");
        const auto brush = Find("Brush");
        // Either button will do, as the card offers play or improvement.
        return (play && play->button.value_or(false)) || (brush && brush->button.value_or(false));
    });
}

void PlayJourney::OpenLevel(const std::string& puzzleId, int levelNumber) {
    Get<ILoadingPopupService>()->StartDownloadScene(NavigationRoutes::GameplayScene,
                                                    LevelParameters(puzzleId, levelNumber));
    StepUntilPlayable();
}

void PlayJourney::StepUntilPlayable() {
    StepUntil("the level", [this] {
        // A route counts as open from the start of its opening, so the level's own route does not
        // tell that the loading screens over it have gone.
        return (IsOpen(NavigationRoutes::GameplayScene) || IsOpen(NavigationRoutes::TutorialGameplay)) &&
               !IsOpen(NavigationRoutes::LevelLoadingPopup) && !IsOpen(NavigationRoutes::LobbyLoading);
    });
    // The rest of its entry.
    StepFor(1s);
}

void PlayJourney::WinLevel() {
    Player().SolveLevel();
    StepUntilInLobby();
}

void PlayJourney::WinLevelByCheat() {
    Get<IDebugPanelProvider>()->OnCheatWin.Raise();
    StepUntilInLobby();
}

void PlayJourney::LeaveLevel() {
    Tap("BottomPanel/Settings");
    StepFor(0.5s);
    Tap("GoToLobby/Button");
    StepUntilInLobby();
}

void PlayJourney::Kill() {
    namespace fs = std::filesystem;
    const TempDir written;
    // Copied while the game still runs, so that whatever quitting writes is thrown away with the
    // old folder below.
    fs::copy(options.dataFolder, written / "data", fs::copy_options::recursive);
    Quit();
    fs::remove_all(options.dataFolder);
    // The game has quit by now, so nothing of it works in the folder while it is swapped. A rename
    // cannot cross file systems, so both temporary folders must be on the same one.
    fs::rename(written / "data", options.dataFolder);
}

void PlayJourney::PlayPopups(const std::function<void()>& eachFrame) {
    int steady = 0;
    StepUntil("the lobby's input", [&] {
        if (eachFrame) eachFrame();
        CollectWhatIsOffered();
        // One check without the button starts the count again, so a short gap between two popups
        // is not taken for the end. It takes 61 in a row.
        steady = CanPress("Settings") ? steady + 1 : 0;
        return steady > 60;
    });
}

void PlayJourney::CollectWhatIsOffered() {
    // `CanPress` is asked first because `Tap` would wait for the button, while this must return at
    // once when nothing is offered.
    if (IsOpen(NavigationRoutes::DailyRewardPopup) && CanPress("Footer/Collect")) Tap("Footer/Collect");
    if (IsOpen(NavigationRoutes::ReceiveNewPuzzlePopUp) && CanPress("Collect")) Tap("Collect");
}

PlayJourney::Owed PlayJourney::OwedFor(int passedLevels) {
    Owed owed;
    const auto& checkpoints = Get<JourneyLevelCollection>()->JourneyLevels();
    // An entry's reward is owed once the entry before it has been reached, and the first entry's
    // own reward is not counted. With entries at levels 0, 5 and 12, 4 passed levels owe the
    // reward at 5, and 5 passed levels owe the one at 12 as well. The loop stops at the first
    // entry not reached, so the list must be in ascending order.
    for (std::size_t next = 1; next < checkpoints.size() && checkpoints[next - 1]->levelOrder <= passedLevels; ++next) {
        const LevelReward& reward = checkpoints[next]->levelReward;
        owed.hints += reward.giftRewards.hints;
        owed.puzzles.insert(reward.puzzleReward.begin(), reward.puzzleReward.end());
        // One popup for each puzzle, then one for the hints, however many they are. The order
        // matters to a test that compares it with the popups it saw.
        owed.popups.insert(owed.popups.end(), reward.puzzleReward.size(),
                           std::string(NavigationRoutes::ReceiveNewPuzzlePopUp.Path));
        if (reward.giftRewards.hints > 0) owed.popups.emplace_back(NavigationRoutes::LobbyRewardPopup.Path);
        owed.checkpoint = checkpoints[next]->levelOrder;
    }
    return owed;
}

int PlayJourney::DailyHintsGiven() {
    const DailyRewardProgression saved = Get<IUserProfile>()->GetGenericData().dailyRewardProgression;
    // Starts below zero by the saved debt, which the days then add to. With a debt of 2, a current
    // day of 3 and rows of 1, 1, 2 and 5 hints, the result is -2 + 1 + 1 + 2 = 2.
    int given = -saved.Debt.CollectedHints;
    int day = 0;
    for (const auto& row : *Get<DailyRewardCollection>()) {
        if (day++ < saved.CurrentDay) given += row->rewardHints;
    }
    return given;
}

RouteParameters PlayJourney::LevelParameters(const std::string& puzzleId, int levelNumber) {
    const auto puzzle = Get<PuzzleCollection>()->Puzzles.at(puzzleId);
    // Level 1 is at index 0, and `at` throws for a number that the puzzle does not have.
    return {{NavigationParams::PuzzleId, puzzleId},
            {NavigationParams::LevelId, puzzle->levellsIDs.at(levelNumber - 1)},
            {NavigationParams::Difficulty, puzzle->difficulty},
            {NavigationParams::TotalPuzzleLevelsCount, puzzle->levelsCount}};
}

PuzzleLevelProgress PlayJourney::SavedLevel(const std::string& puzzleId, int levelNumber) {
    return LevelProgressHelper::GetLevelProgress(
        LevelProgressHelper::GetPuzzleProgress(Get<IUserProfile>()->GetGenericPuzzlesProgression(), puzzleId),
        Get<PuzzleCollection>()->Puzzles.at(puzzleId)->levellsIDs.at(levelNumber - 1));
}

int PlayJourney::HintBalance() {
    return Await(Get<IBoosterManager>()->GetBoosterAsync(InventoryItems::BoosterHintID)).Count;
}

std::string_view PlayJourney::BoardModule() {
    // Asked anew at each call, so a `BoardPlayer` made before another board opens still has the
    // old module's name.
    return IsOpen(NavigationRoutes::TutorialGameplay) ? "TutorialGameplayModule" : "GameplayModule";
}

void PlayJourney::StepUntilInLobby() {
    // The lobby can be open while the curtain still covers it, so both are asked.
    StepUntil("the lobby",
              [this] { return IsOpen(NavigationRoutes::LobbyScene) && !IsOpen(NavigationRoutes::LevelLoadingPopup); });
}

}  // namespace quillon
