/*
 * Sets up a player who meets every condition for the calendar, so that a test only has to break
 * the one it is about. The constructor swaps in the fake profile, clock and audio; `SetUp` then
 * fills in the settings, the schedule, the week and the player's progress. The model is not
 * resolved until `Start`, which leaves room to change any of this first, and `Model()` must not be
 * used before then.
 */
#include "game/DailyReward/tests/DailyRewardTest.h"

#include <fmt/format.h>

#include "engine/ui/controls/Button.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardSchedulerCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

DailyRewardTest::DailyRewardTest() {
    container.Bind<IUserProfile>().ToInstance(profile).AsOverride();
    container.Bind<IUnbiasedTime>().ToInstance(time).AsOverride();
    container.Bind<IAudioManager>().ToInstance(audio).AsOverride();
}

void DailyRewardTest::SetUp() {
    ModulesTest::SetUp();

    auto& settings = *container.Resolve<GameSettings>();
    settings.dailyRewardsIsActive = 1;
    settings.dailyRewardUnlockLevel = 2;
    // The schedule is added under a key and then consumed by that key. Its one entry points to the
    // variant "week", which `SetWeek` fills, and its order of 4 is what the tests expect as the
    // week's order.
    container.Resolve<DailyRewardSchedulerCollection>()->AddConfigurationJson(
        {{"schedule",
          R"([{"id": "week_1", "order": 4, "layout": "",
               "dailyRewardCollection": {"type": "DailyRewardCollection", "variant": "week"}}])"}});
    container.Resolve<DailyRewardSchedulerCollection>()->ConsumeConfigurationJson({"schedule", ""});

    std::string rows;
    for (int day = 0; day < 6; ++day) {
        // Doubled braces are literal braces to `fmt`. Day 0 becomes row "d0" with 1 hint and
        // puzzle "p0". Each row ends in a comma, which the special row below completes into a
        // valid array.
        rows += fmt::format(R"({{"id": "d{0}", "rewardType": "default", "rewardXP": 5, "rewardHints": {1},
                                 "rewardPuzzlesID": ["p{0}"]}},)",
                            day, day + 1);
    }
    SetWeek("[" + rows + R"({"id": "d6", "rewardType": "special", "rewardPuzzlesID": ["limited"]}])");

    GenericData data = profile->GetGenericData();
    data.lastLobbyTutorialPassedStep = 12;
    profile->SetGenericData(data);
    PassLevels(2);
    icon = root.AddChild("Icon")->Add<Button>();
}

void DailyRewardTest::SetWeek(const std::string& rowsJson) {
    const auto rewards = container.Resolve<DailyRewardCollection>();
    rewards->AddConfigurationJson({});
    rewards->AddConfigurationJson({{"week", rowsJson}});
}

void DailyRewardTest::PassLevels(int count) {
    GenericPuzzlesProgression progression;
    PuzzleProgress puzzle{.puzzleId = "started"};
    // One puzzle with `count` completed parts. The call below replaces the whole progression, so
    // counts do not add up: 1 and then 3 means three levels, not four.
    for (int level = 0; level < count; ++level) puzzle.partLevelProgress.push_back({.isComplete = true});
    progression.puzzlesProgresses.push_back(puzzle);
    profile->SetGenericPuzzlesProgression(progression);
}

// Needs the icon that `SetUp` creates. `model` stays set when the start is refused, so a test can
// still query it or try again.
bool DailyRewardTest::Start() {
    model = container.Resolve<IDailyModel>();
    model->Initialize(*icon);
    return model->TryStartDailyFeature();
}

}  // namespace quillon
