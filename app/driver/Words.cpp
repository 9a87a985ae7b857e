/*
 * Splits a command line by consuming `rest_` from the front. That view is kept trimmed at both
 * ends, so an empty one means that only blanks were left. Words are views into the caller's text,
 * which must outlive them. Failures name what was expected and, if there was something, what stood
 * there instead.
 */
#include "app/driver/Words.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/formats/ParseNumber.h"

namespace quillon {
namespace {

constexpr std::string_view Spaces = " \t\r";

std::string_view Trim(std::string_view text) {
    // For blank text the search gives npos, and the minimum cuts that to the full length. The next
    // line then computes npos + 1, which is 0, and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

[[noreturn]] void Fail(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(found.empty() ? fmt::format("Expected {}", expected)
                                              : fmt::format("Expected {}, not \"{}\"", expected, found));
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trim(line)) {}

void Words::ExpectEnd() const {
    if (!AtEnd()) Fail("the end of the line", rest_);
}

std::string_view Words::Word(std::string_view expected) {
    const auto rest = Rest(expected);
    const auto word = rest.substr(0, rest.find_first_of(Spaces));
    // From "step 5" this returns "step" and leaves "5", without the blank between them.
    rest_ = Trim(rest.substr(word.size()));
    return word;
}

std::string_view Words::Rest(std::string_view expected) {
    if (AtEnd()) Fail(expected, {});
    return std::exchange(rest_, {});
}

int Words::Count(int least) {
    // Worded once for both failures: no word left, and a word that is no such number.
    const auto expected = fmt::format("a whole number from {}", least);
    const auto word = Word(expected);
    const auto count = ParseNumber<int>(word);
    if (!count || *count < least) Fail(expected, word);
    return *count;
}

double Words::Number() {
    const auto word = Word("a number");
    const auto number = ParseNumber<double>(word);
    // NaN needs a test of its own because comparing it with the limit is false. Infinity and
    // values such as 1e39 fail the comparison with the largest float.
    if (!number || std::isnan(*number) || std::abs(*number) > std::numeric_limits<float>::max()) Fail("a number", word);
    return *number;
}

bool Words::Choice(std::string_view yes, std::string_view no) {
    const auto expected = fmt::format("{} or {}", yes, no);
    const auto word = Word(expected);
    if (word != yes && word != no) Fail(expected, word);
    return word == yes;
}

void Words::Expect(std::string_view word) {
    if (const auto found = Word(word); found != word) Fail(word, found);
}

}  // namespace quillon
