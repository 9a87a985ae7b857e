/*
 * Runs the date, duration and number formatters over fixed inputs and compares each text exactly.
 * The cases sit at the edges: cut fractions, dropped days, clamped stamps and rounding.
 */
#include <gtest/gtest.h>

#include "game/Helpers/src/Infrastructure/MiscellaneousHelpers.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"

namespace quillon {
namespace {

using namespace TimestampHelper;
using namespace MiscellaneousHelpers;

TEST(Formats, WriteDatesDurationsAndNumbers) {
    // A local date with 900 ms that must not show up in the text.
    const auto date = std::chrono::local_days(2024y / 3 / 7) + 9h + 5min + 900ms;
    // Fractions and days are cut, so 5.9 s reads "05" and 25 h reads "1h". The float 1.005F lies
    // just under 1.005 and still has to give "1.01", and -0.001F must lose its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {ToAmplitudeTimestamp(date), "2024-03-07T09:05:00"},
        {ToAmplitudeTimestamp(ToUnixTimestamp(std::int64_t{-1})), "1969-12-31T23:59:59"},
        {ToAnalyticsMonth(ToUnixTimestamp(INT64_MAX)), "9999-12"},
        {ToUiString(7min + 5.9s), "07:05"},
        {ToUiString(25h), "1h"},
        {ToFullUiString(1h + 7min + 5s), "01:07:05"},
        {ToHoursOrMinutes(750s), "12.5min"},
        {ToHoursOrMinutesWithSpace(90min), "1.5 h"},
        {ToHoursAndMinutes(125min), "02h:05m"},
        {FormatDecimalNumber(1234.5F), "1,234.50"},
        {FormatDecimalNumber(1.005F), "1.01"},
        {FormatDecimalNumber(-0.001F), "0.00"},
        {FormatWholeNumber(-123456789), "-123,456,789"},
        {FormatNumber(100.0, {.mostDecimals = 2}), "100"},
        {FormatNumber(12.5F, {.mostDecimals = 2}), "12.5"},
        {FormatDuration(59), "59 min"},
        {FormatDuration(119), "1 hour"},
        {FormatDuration(150), "2 hours"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    EXPECT_EQ(ToUnixTimestamp(UtcTime(59900ms)), 59);
    // Cutting toward zero gives -1 here, where rounding down would give -2.
    EXPECT_EQ(ToUnixTimestamp(UtcTime(-1500ms)), -1);
}

}  // namespace
}  // namespace quillon
