/*
 * Holds the general part of a player's save: start-up choices, tutorial steps, counters for
 * analytics and the state of the daily rewards. The two analytics records and the reward calendar
 * are nested in one section record, which compares as a whole and is described to Boost.Describe
 * field by field. `Default` builds the section for a given moment.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/UserProfile/src/Infrastructure/Profile/DailyRewardProgression.h"
#include "game/UserProfile/src/Infrastructure/Profile/JsonDateTime.h"

namespace quillon {

struct GeneralAnalytics {
    int interViewedCount = 0;
    int rewardedViewedCount = 0;
    int levelsCompletedCount = 0;
    int puzzlesCompletedCount = 0;
    std::int64_t lastLevelOpenUnix = 0;  ///< by the trusted clock, in UTC

    bool operator==(const GeneralAnalytics&) const = default;
};
// The members are listed by hand: a field added above but not here stays unknown to code that goes
// through the description.
BOOST_DESCRIBE_STRUCT(GeneralAnalytics, (),
                      (interViewedCount, rewardedViewedCount, levelsCompletedCount, puzzlesCompletedCount,
                       lastLevelOpenUnix))

struct DailyRewardAnalytics {
    bool isFeatureAvailable = false;  ///< the event that says so has been sent
    int totalRewardDay = 0;           ///< days collected

    bool operator==(const DailyRewardAnalytics&) const = default;
};
BOOST_DESCRIBE_STRUCT(DailyRewardAnalytics, (), (isFeatureAvailable, totalRewardDay))

/// The general section of the profile.
struct GenericData {
    static constexpr auto SectionName = "GenericData";

    JsonDateTime registrationDate;
    std::optional<std::string> userInterfaceLanguage;  ///< none until start-up has chosen one
    bool isAcceptGdpr = false;
    int levelLaunches = 0;
    bool isTutorialCompleted = false;
    int lastLobbyTutorialPassedStep = 0;
    GeneralAnalytics generalAnalyticData;
    DailyRewardProgression dailyRewardProgression;
    DailyRewardAnalytics dailyRewardAnalytics;

    // Just the date depends on `now`; the other fields keep their initial values, so the language
    // is unset and the flags are false.
    static GenericData Default(UtcTime now) { return {.registrationDate = JsonDateTime::From(now)}; }
    bool operator==(const GenericData&) const = default;
};
BOOST_DESCRIBE_STRUCT(GenericData, (),
                      (registrationDate, userInterfaceLanguage, isAcceptGdpr, levelLaunches, isTutorialCompleted,
                       lastLobbyTutorialPassedStep, generalAnalyticData, dailyRewardProgression, dailyRewardAnalytics))

}  // namespace quillon
