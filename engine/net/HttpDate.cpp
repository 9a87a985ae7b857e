/*
 * Converts between a time and the fixed text of an HTTP date, using the classic locale so that day
 * and month names stay English.
 */
#include "engine/net/HttpDate.h"

#include <sstream>

#include <date/date.h>

namespace quillon {
namespace {

constexpr const char* Form = "%a, %d %b %Y %H:%M:%S GMT";

}  // namespace

std::string FormatHttpDate(UtcTime time) {
    // For finer times %S would print fractions of a second, so they are dropped first.
    return date::format(std::locale::classic(), Form, std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    date::sys_seconds time;
    date::from_stream(stream, Form, time);
    // The reader alone lets short numbers and trailing text pass.
    if (stream.fail() || FormatHttpDate(time) != text) return std::nullopt;
    return time;
}

}  // namespace quillon
