/*
 * Converts between dates, Unix seconds and text for analytics and for the screen. The duration
 * functions mostly choose a pattern and leave the work to FormatTimeSpan, which takes each number
 * from PartOf. The date functions cut a date down to its day first, and the longer analytics texts
 * are built upon the shorter ones.
 */
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace quillon::TimestampHelper {
namespace {

using namespace std::chrono;

std::optional<std::int64_t> PartOf(Seconds duration, char letter) {
    // The sign is dropped. Rounding to microseconds first keeps a tiny error from costing a
    // second: 59.9999999 s counts as 60, while 59.9 s is still cut to 59.
    const std::int64_t whole = duration_cast<seconds>(round<microseconds>(abs(duration))).count();
    switch (letter) {
        // Hours wrap at a day, so 30 hours give 6.
        case 'h': return whole / 3600 % 24;
        case 'm': return whole / 60 % 60;
        case 's': return whole % 60;
        default: return std::nullopt;
    }
}

std::string HoursOrMinutes(Seconds duration, std::string_view gap) {
    // Hours don't wrap here: 30 hours give "30h".
    return duration < 1h ? fmt::format("{}{}min", duration / 1min, gap) : fmt::format("{}{}h", duration / 1h, gap);
}

year_month_day DayOf(Date date) {
    // Floor, not truncation, so that a moment before 1970 falls on its own day: one second before
    // the epoch is 1969-12-31.
    return sys_days(floor<days>(date.sinceEpoch));
}

}  // namespace

std::int64_t ToUnixTimestamp(Date dateTime) {
    return duration_cast<seconds>(dateTime.sinceEpoch).count();
}

LocalTime ToUnixTimestamp(std::int64_t timeStamp) {
    constexpr local_seconds First = local_days(1y / 1 / 1);
    constexpr local_seconds Last = local_days(9999y / 12 / 31) + 24h - 1s;
    // Out-of-range values are held at the ends, 0001-01-01 00:00:00 and 9999-12-31 23:59:59. No
    // time zone is applied; the seconds are only relabelled as local time.
    return std::clamp(local_seconds(seconds(timeStamp)), First, Last);
}

std::string ToAmplitudeTimestamp(Date dateTime) {
    // Subtracting the floored day leaves a time of day that is never negative, so the dropped sign
    // in PartOf does no harm, even before 1970.
    return ToAnalyticsDate(dateTime) + "T" + ToFullUiString(dateTime.sinceEpoch - floor<days>(dateTime.sinceEpoch));
}

std::string ToAnalyticsDate(Date date) {
    return fmt::format("{}-{:02}", ToAnalyticsMonth(date), static_cast<unsigned>(DayOf(date).day()));
}

std::string ToAnalyticsMonth(Date date) {
    const auto day = DayOf(date);
    return fmt::format("{:04}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()));
}

std::string ToUiString(Seconds duration) {
    // From one hour on the minutes are left out: 90 minutes give "1h", and 59 minutes "59:00".
    return FormatTimeSpan(duration, duration < 1h ? R"(mm\:ss)" : R"(h\h)");
}

std::string ToFullUiString(Seconds duration) {
    return FormatTimeSpan(duration, R"(hh\:mm\:ss)");
}

std::string ToHoursOrMinutes(Seconds duration) {
    return HoursOrMinutes(duration, "");
}

std::string ToHoursOrMinutesWithSpace(Seconds duration) {
    return HoursOrMinutes(duration, " ");
}

std::string ToHoursAndMinutes(Seconds duration) {
    // The backslashes keep the unit letters from being read as numbers: 90 minutes give "01h:30m".
    return FormatTimeSpan(duration, duration < 1h ? R"(mm\:ss)" : R"(hh\h\:mm\m)");
}

std::string FormatTimeSpan(Seconds duration, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t used = 1;
        // A letter that stands for a part is written as a number, padded to two digits if doubled.
        // For 65 s the pattern mm\:ss gives "01", ":" and "05".
        if (const auto part = PartOf(duration, pattern[0])) {
            used = pattern.size() > 1 && pattern[1] == pattern[0] ? 2 : 1;
            text += fmt::format("{:0{}}", *part, used);
        } else {
            // A backslash is consumed together with the character it protects, and that character
            // is copied as it is. Any other character is copied alone, as is a backslash at the
            // very end.
            used = pattern.size() > 1 && pattern[0] == '\\' ? 2 : 1;
            text += pattern[used - 1];
        }
        // At least one character goes in each round, so the loop ends.
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace quillon::TimestampHelper
