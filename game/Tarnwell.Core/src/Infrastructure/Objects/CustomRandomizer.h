#pragma once

#include <algorithm>
#include <cctype>
#include <concepts>
#include <limits>
#include <string>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Random.h"

/// Fills records with fake values.
namespace quillon::CustomRandomizer {

/// The type for a field that is to get a fresh identifier, where a plain string gets a fixed text.
struct Guid {
    std::string text;
};

/// Any type but a string, a `Guid` and an int gets its empty value.
template <class T>
T GetRandomValue([[maybe_unused]] Random& random) {
    if constexpr (std::same_as<T, std::string>) {
        return "fake-string";
    } else if constexpr (std::same_as<T, Guid>) {
        return {random.Guid()};
    } else if constexpr (std::same_as<T, int>) {
        return random.Range(0, std::numeric_limits<int>::max());
    } else {
        return T();
    }
}

/// A string also names its member: "fake-string-title".
template <class T>
T GetRandomValue(Random& random, [[maybe_unused]] std::string memberName) {
    T value = GetRandomValue<T>(random);
    if constexpr (std::same_as<T, std::string>) {
        std::ranges::transform(memberName, memberName.begin(), [](unsigned char c) { return std::tolower(c); });
        value += "-" + memberName;
    }
    return value;
}

/// Sets each field that the record's `BOOST_DESCRIBE_STRUCT` names, and those of its bases.
template <class Record>
void Randomize(Record& record, Random& random) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<Record, describe::mod_public | describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        auto& member = record.*field.pointer;
        member = GetRandomValue<std::remove_reference_t<decltype(member)>>(random, field.name);
    });
}

}  // namespace quillon::CustomRandomizer
