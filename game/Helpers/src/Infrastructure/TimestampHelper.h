#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Time.h"

/// Dates are taken as they read, local or UTC: nothing here converts between the two. The texts of a duration show
/// its hours, minutes and seconds, and neither its days nor its sign.
namespace quillon::TimestampHelper {

/// A date of either kind.
struct Date {
    template <class Clock, class Duration>
    Date(std::chrono::time_point<Clock, Duration> time) : sinceEpoch(time.time_since_epoch()) {}

    UtcTime::duration sinceEpoch;
};

/// Whole seconds since 1970, cut toward zero.
std::int64_t ToUnixTimestamp(Date dateTime);
/// The way back. A stamp beyond the years 1 to 9999 counts as the nearest end.
LocalTime ToUnixTimestamp(std::int64_t timeStamp);

/// "2024-03-07T09:05:00"
std::string ToAmplitudeTimestamp(Date dateTime);
/// "2024-03-07"
std::string ToAnalyticsDate(Date date);
/// "2024-03"
std::string ToAnalyticsMonth(Date date);

/// "07:05" under an hour, then "2h".
std::string ToUiString(Seconds duration);
/// "01:07:05"
std::string ToFullUiString(Seconds duration);
/// "12.5min" under an hour, then "1.5h".
std::string ToHoursOrMinutes(Seconds duration);
/// "12.5 min" under an hour, then "1.5 h".
std::string ToHoursOrMinutesWithSpace(Seconds duration);
/// "07:05" under an hour, then "02h:05m".
std::string ToHoursAndMinutes(Seconds duration);

/// In a pattern, "hh", "mm" and "ss" stand for two digits, a single letter for one or two, and a backslash keeps
/// the next character as it is: "hh\\:mm\\:ss".
std::string FormatTimeSpan(Seconds duration, std::string_view pattern);

}  // namespace quillon::TimestampHelper
