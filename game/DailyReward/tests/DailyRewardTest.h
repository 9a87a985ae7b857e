#pragma once

#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/fakes/FakeAudioManager.h"
#include "tests/support/fakes/FakeUserProfile.h"

namespace quillon {

/// A trusted clock that moves only when the test moves it, in a zone two hours ahead of UTC.
struct MovableTime : IUnbiasedTime {
    static constexpr std::chrono::hours Zone{2};

    UtcTime UtcNow() override { return now; }
    LocalTime LocalNow() override { return LocalTime(now.time_since_epoch() + Zone); }
    bool Inited() const override { return true; }
    void Sync() override {}

    /// Sets the clock to that local time of 7 March 2026.
    void SetLocal(std::chrono::minutes sinceMidnight) {
        now = UtcTime(std::chrono::sys_days(2026y / 3 / 7)) + sinceMidnight - Zone;
    }

    UtcTime now = UtcTime(std::chrono::sys_days(2026y / 3 / 7)) + 9h;
};

/// The calendar over a profile and a clock that the test controls: a week of seven days, the first six with
/// `day+1` hints and the puzzle "p<day>", the last with the one puzzle "limited".
class DailyRewardTest : public ModulesTest {
protected:
    DailyRewardTest();
    void SetUp() override;

    /// Replaces the week: one row for each entry, as the configuration gives it.
    void SetWeek(const std::string& rowsJson);
    /// A player far enough into the game for the calendar.
    void PassLevels(int count);

    IDailyModel& Model() { return *model; }
    /// `Initialize` and `TryStartDailyFeature`, as the lobby's icon does.
    bool Start();

    std::shared_ptr<FakeUserProfile> profile = std::make_shared<FakeUserProfile>();
    std::shared_ptr<MovableTime> time = std::make_shared<MovableTime>();
    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    std::shared_ptr<IDailyModel> model;
    Handle<Button> icon;
};

}  // namespace quillon
