/*
 * Turns moments into text and back in three notations, with the classic locale throughout so that
 * day and month names stay English. Readings go through ParseAs, which refuses leftover text; ISO
 * 8601 tries a series of formats, the other two notations one each.
 */
#include "engine/core/formats/DateFormats.h"

#include <locale>
#include <sstream>

#include <date/date.h>

namespace quillon {
namespace {

constexpr const char* HttpFormat = "%a, %d %b %Y %T GMT";
constexpr const char* GeneralFormat = "%m/%d/%Y %T";

/// Only when the format takes the whole text.
std::optional<UtcTime> ParseAs(const std::string& format, const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    UtcTime time;
    date::from_stream(in, format.c_str(), time);
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return time;
}

// Cuts rather than rounds: ".1234567" becomes ".123456". The parser stops after six decimals, and
// a seventh would count as leftover text.
std::string WithoutDigitsBeyondMicroseconds(std::string text) {
    constexpr std::size_t Kept = 6;
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    const auto digits = std::min(text.find_first_not_of("0123456789", point + 1), text.size()) - point - 1;
    if (digits > Kept) text.erase(point + 1 + Kept, digits - Kept);
    return text;
}

}  // namespace

std::string FormatIso8601(UtcTime time) {
    std::string text = date::format(std::locale::classic(), "%FT%T", time);
    // With microseconds, %T prints six decimals, so the trimming ends at the point at the latest:
    // "17:05:00.000000" becomes "17:05:00." and keeps its seconds.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + 'Z';
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    if (text.find(":.") != std::string_view::npos) return std::nullopt;  // the library reads a lone point as 0 s
    const std::string trimmed = WithoutDigitsBeyondMicroseconds(std::string(text));
    for (const std::string time : {"%FT%T", "%FT%R"}) {
        // "%Ez" takes an offset with a colon, such as "+02:00", and "%z" one without, such as
        // "+0200".
        for (const char* zone : {"Z", "", "%Ez", "%z"}) {
            if (const auto parsed = ParseAs(time + zone, trimmed)) return parsed;
        }
    }
    return ParseAs("%F", trimmed);
}

std::string FormatHttpDate(UtcTime time) {
    // Whole seconds keep %T from printing a fraction.
    return date::format(std::locale::classic(), HttpFormat, std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<UtcTime> ParseHttpDate(std::string_view text) {
    return ParseAs(HttpFormat, std::string(text));
}

std::string FormatGeneralDateTime(UtcTime time) {
    return date::format(std::locale::classic(), GeneralFormat, std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<UtcTime> ParseGeneralDateTime(std::string_view text) {
    return ParseAs(GeneralFormat, std::string(text));
}

}  // namespace quillon
