/*
 * Checks reading and writing of ISO 8601, HTTP and general dates against one fixed moment. Most
 * cases are variations of that moment, so a wrong offset, fraction or field order shows as a
 * different time. The refusals go through all three parsers with the same texts.
 */
#include <gtest/gtest.h>

#include "engine/core/formats/DateFormats.h"

namespace quillon {
namespace {

constexpr UtcTime Day = std::chrono::sys_days(2024y / 3 / 9);
constexpr UtcTime Moment = Day + 17h + 5min;

TEST(DateFormats, ReadsTheFormsOfIso8601) {
    // Offsets are subtracted: 19:35 at +02:30 and 16:05 at -01:00 are both 17:05 UTC. Digits of
    // the fraction beyond microseconds are cut off, not rounded.
    const std::pair<const char*, UtcTime> cases[] = {
        {"2024-03-09", Day},
        {"2024-03-09T17:05", Moment},
        {"2024-03-09T17:05:00", Moment},
        {"2024-03-09T17:05:00Z", Moment},
        {"2024-03-09T17:05:00.25Z", Moment + 250ms},
        {"2024-03-09T17:05:00.1234567Z", Moment + 123456us},
        {"2024-03-09T19:35:00+02:30", Moment},
        {"2024-03-09T16:05:00-0100", Moment},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(ParseIso8601(text), time) << text;
}

TEST(DateFormats, RefusesWhatIsNoDate) {
    for (const char* text : {"", "noon", "2023-02-29", "2024-13-01", "2024-03-09T25:00:00Z", "2024-03-09T17:05:00Zx",
                             "2024-03-09T", "99999999999-01-01", "2024-03-09T17:05:.Z"}) {
        EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
        EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
        EXPECT_EQ(ParseGeneralDateTime(text), std::nullopt) << text;
    }
    // The general form has 24 hours and no "PM", and its month comes first, so 13 cannot stand
    // there.
    EXPECT_EQ(ParseGeneralDateTime("09/03/2024 17:05:00 PM"), std::nullopt);
    EXPECT_EQ(ParseGeneralDateTime("13/09/2024 17:05:00"), std::nullopt);
}

TEST(DateFormats, WritesWhatItReads) {
    EXPECT_EQ(FormatIso8601(Moment), "2024-03-09T17:05:00Z");
    EXPECT_EQ(FormatIso8601(Moment + 10s + 250ms), "2024-03-09T17:05:10.25Z");
    // These two forms carry whole seconds, and 900 ms must be dropped rather than rounded up.
    EXPECT_EQ(FormatHttpDate(Moment + 900ms), "Sat, 09 Mar 2024 17:05:00 GMT");
    EXPECT_EQ(ParseHttpDate("Sat, 09 Mar 2024 17:05:00 GMT"), Moment);
    EXPECT_EQ(FormatGeneralDateTime(Moment + 7s + 900ms), "03/09/2024 17:05:07");
    EXPECT_EQ(ParseGeneralDateTime("03/09/2024 17:05:07"), Moment + 7s);
}

}  // namespace
}  // namespace quillon
