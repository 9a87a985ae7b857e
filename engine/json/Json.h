/*
 * Converts between C++ values and JSON by choosing a branch for each type at compile time.
 * `ToJson` walks a value with `WriteJson`, which feeds a `JsonWriter`; `FromJson` and
 * `OverwriteFromJson` read through a `JsonReader` that exists only inside the callback of
 * `JsonReader::Parse`. Records are walked by `ForEachField` in both directions, so the same keys
 * are read and written. The order of the `if constexpr` branches matters, since some types fit
 * several of them.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "engine/core/geometry/Geometry.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Record.h"

// Records (see Record.h) to and from JSON. A field may be a bool, a number, an enum (stored as its number), a string,
// a `Vec2`, another record, or an optional, `shared_ptr`, vector, `SharedList` or string-keyed map of these.
//
// Reading ignores unknown keys. A missing key leaves the field's initial value, and null gives the type's empty one.
namespace quillon {
namespace detail {

// The whole type is compared, so a `unique_ptr`, which also has an `element_type`, does not count.
// Where a type lacks one of the two nested names, that half is simply false.
template <class T>
concept JsonNullable = std::same_as<T, std::optional<typename T::value_type>> ||
                       std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

// A `std::string` fits this too, so its branch must come before the list branch in both `ReadJson`
// and `WriteJson`.
template <class T>
concept JsonList = requires(T list, typename T::value_type item) { list.push_back(std::move(item)); };

// Calls `visit(name, reference)` for each field. When writing, `Record` is deduced as const, so
// the const is dropped to find the description, while the references stay const.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    namespace describe = boost::describe;
    using Type = std::remove_const_t<Record>;
    if constexpr (std::same_as<Type, Vec2>) {
        visit("x", record.x);
        visit("y", record.y);
    } else {
        static_assert(describe::has_describe_members<Type>::value, "The record lacks its BOOST_DESCRIBE_STRUCT");
        using Fields = describe::describe_members<Type, describe::mod_public | describe::mod_inherited>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
    }
}

// Declared ahead because the helpers below call it and it calls them back.
template <class T>
T ReadJson(const JsonReader& json);

// For members and elements, where null means `T()` and not the field's initial value: null for a
// field declared `int hints = 3` gives 0. The root skips this step, so a plain record refuses null
// there.
template <class T>
T ReadJsonOrEmpty(const JsonReader& json) {
    return json.IsNull() ? T() : ReadJson<T>(json);
}

template <class Record>
void ReadFields(const JsonReader& json, Record& record) {
    ForEachField(record, [&]<class Field>(const char* key, Field& field) {
        // The new value is built from scratch and then assigned. A nested record therefore does
        // not keep its old fields, and a `SharedList` is pointed at a new list, so copies handed
        // out earlier keep the old one.
        if (const auto member = json.Member(key)) field = ReadJsonOrEmpty<Field>(*member);
    });
}

template <class T>
T ReadJson(const JsonReader& json) {
    using Limits = std::numeric_limits<T>;
    // Must precede the integral branch, because `bool` is an integral type as well.
    if constexpr (std::same_as<T, bool>) {
        return json.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        // The range checked is that of the underlying type, so a number without an enumerator is
        // accepted.
        return static_cast<T>(ReadJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::integral<T>) {
        // `Integer` takes its bounds as `std::int64_t`. A `std::uint64_t` has 64 digits and its
        // maximum would not fit; `std::int64_t` has 63.
        static_assert(Limits::digits < 64, "The widest whole number of a record is std::int64_t");
        return static_cast<T>(json.Integer(Limits::min(), Limits::max()));
    } else if constexpr (std::floating_point<T>) {
        // The limit is checked before narrowing: 1e60 is a valid double but is refused for a
        // float.
        return static_cast<T>(json.Number(Limits::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        return json.String();
    } else if constexpr (JsonNullable<T>) {
        using Held = std::remove_cvref_t<decltype(*T())>;
        // Matters when the root itself is nullable; for members and elements null was dealt with
        // before.
        if (json.IsNull()) return T();
        if constexpr (std::same_as<T, std::optional<Held>>) {
            return ReadJson<Held>(json);
        } else {
            return std::make_shared<Held>(ReadJson<Held>(json));
        }
    } else {
        // Starts from the initial values, which is what a missing key leaves in place.
        T value = T();
        if constexpr (JsonMap<T>) {
            json.ForEachMember([&](const std::string& key, const JsonReader& member) {
                value.emplace(key, ReadJsonOrEmpty<typename T::mapped_type>(member));
            });
        } else if constexpr (JsonList<T>) {
            json.ForEachElement(
                [&](const JsonReader& element) { value.push_back(ReadJsonOrEmpty<typename T::value_type>(element)); });
        } else {
            ReadFields(json, value);
        }
        return value;
    }
}

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    const auto writeMember = [&out](std::string_view key, const auto& member) {
        out.Key(key);
        WriteJson(out, member);
    };
    if constexpr (std::is_enum_v<T>) {
        WriteJson(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // JSON has no NaN or infinity. They become null, which reads back as 0 in a number field.
        out.Literal(std::isfinite(value) ? fmt::format("{}", value) : "null");
    } else if constexpr (std::same_as<T, std::string>) {
        out.String(value);
    } else if constexpr (JsonNullable<T>) {
        value ? WriteJson(out, *value) : out.Literal("null");
    } else if constexpr (JsonList<T>) {
        out.Open('[');
        for (const typename T::value_type& element : value) WriteJson(out, element);
        out.Close(']');
    } else {
        out.Open('{');
        if constexpr (JsonMap<T>) {
            for (const auto& [key, member] : value) writeMember(key, member);
        } else {
            ForEachField(value, writeMember);
        }
        out.Close('}');
    }
}

}  // namespace detail

/// With no white space, and the keys in their declared order, those of bases first.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    detail::WriteJson(out, value);
    return out.Take();
}

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text) {
    // The reader is gone once `Parse` returns, so the result is carried out in here. `Parse` calls
    // back once or throws, so it is filled when dereferenced.
    std::optional<T> value;
    JsonReader::Parse(text, [&](const JsonReader& json) { value.emplace(detail::ReadJson<T>(json)); });
    return std::move(*value);
}

/// Replaces the fields that the text names, each as a whole, and keeps the others. When it throws `JsonError`,
/// nothing has changed.
template <class Record>
void OverwriteFromJson(std::string_view text, Record& record) {
    JsonReader::Parse(text, [&](const JsonReader& json) {
        // A rehearsal on a fresh record, so that errors surface before `record` is touched. With
        // `{"hints":0,"steps":"x"}`, a single pass would set `hints` before failing on `steps`. It
        // is not a copy of `record`, since a record may be uncopyable.
        Record trial = Record();
        detail::ReadFields(json, trial);
        detail::ReadFields(json, record);
    });
}

}  // namespace quillon
