/*
 * Checks and hands out the values of a parsed JSON text. `Parse` owns the document for the length
 * of one callback, and the readers made from it refer to that document and to their parent reader.
 * Each accessor checks the kind of value first and ends in `Fail`, which follows the parents
 * upwards to name the place. Paths are thus built only when something is wrong.
 */
#include "engine/json/JsonReader.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quillon {
namespace {

// Turns the library's exceptions into `JsonError`, with a message that quotes nothing from the
// text. Bytes count from 1.
nlohmann::json ParseText(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(fmt::format("The text is not valid JSON at byte {}", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw JsonError("The JSON text holds a number that is too large");
    }
}

/// Some writers give every number a fraction, so 3.0 counts.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
    // Beyond 2^53 a double skips whole numbers, so it may no longer be the number in the text.
    constexpr double LargestExactDouble = 0x1p53;
    // Must come first: `is_number_integer` is also true for unsigned values, and
    // 9223372036854775808 would turn negative in the next line.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const auto number = value.get<double>();
    // 3.0 passes and 1.5 does not. The size limit also keeps the cast below within range.
    if (number != std::trunc(number) || std::abs(number) > LargestExactDouble) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

}  // namespace

// `root` dies on return, so `read` must not keep a reader or a reference from `String`.
void JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& read) {
    const auto root = ParseText(text);
    read(JsonReader(root));
}

JsonReader::JsonReader(const nlohmann::json& value, const JsonReader& parent, std::string_view key, std::size_t index)
    : value_(value), parent_(&parent), key_(key), index_(index), depth_(parent.depth_ + 1) {
    // The root has depth 0, so depth 64 is the last one allowed. `Fail` can already be used here,
    // as the members it needs are initialised.
    if (depth_ > Deepest) Fail("nested less deeply");
}

bool JsonReader::IsNull() const {
    return value_.is_null();
}

bool JsonReader::Bool() const {
    if (!value_.is_boolean()) Fail("true or false");
    return value_.get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t least, std::int64_t most) const {
    const auto number = WholeNumber(value_);
    if (!number) Fail("a whole number");
    // Both bounds are allowed. For an `int` field, 2147483648 fails here, one above the maximum.
    if (*number < least || *number > most) Fail(fmt::format("from {} to {}", least, most));
    return *number;
}

double JsonReader::Number(double largest) const {
    if (!value_.is_number()) Fail("a number");
    // Compared as a double, before the caller narrows it.
    if (std::abs(value_.get<double>()) > largest) Fail("a smaller number");
    return value_.get<double>();
}

const std::string& JsonReader::String() const {
    if (!value_.is_string()) Fail("a string");
    return value_.get_ref<const std::string&>();
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    if (!value_.is_object()) Fail("an object");
    const auto found = value_.find(key);
    if (found == value_.end()) return std::nullopt;
    // Takes the key from the document and not from the argument, because `key_` is only a view and
    // the document outlives the reader.
    return JsonReader(*found, *this, found.key());
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    if (!value_.is_object()) Fail("an object");
    // The library's default object is a sorted map, so members come in key order, not in that of
    // the text.
    for (const auto& [key, member] : value_.get_ref<const nlohmann::json::object_t&>()) {
        read(key, JsonReader(member, *this, key));
    }
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& read) const {
    if (!value_.is_array()) Fail("an array");
    for (std::size_t index = 0; index < value_.size(); ++index) read(JsonReader(value_[index], *this, {}, index));
}

std::string JsonReader::Location() const {
    if (!parent_) return "$";
    // The parent's kind tells whether `index_` or `key_` counts. For `$.cells[1].colour`, the last
    // step is a key, the one before it an index.
    if (parent_->value_.is_array()) return fmt::format("{}[{}]", parent_->Location(), index_);
    return fmt::format("{}.{}", parent_->Location(), key_);
}

// `expected` has to complete the phrase "must be", as in "must be a string".
void JsonReader::Fail(std::string_view expected) const {
    throw JsonError(fmt::format("The JSON value at {} must be {}", Location(), expected));
}

}  // namespace quillon
