#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/formats/NumberFormats.h"

namespace quillon {

struct RecordField;
/// Named values, which keep their order: `{{"level", 3}, {"step", "hint"}}`.
using RecordFields = std::vector<RecordField>;

/// What is reported to an outside service. It keeps its type: a flag, a whole number, a fraction, a text, a list
/// or more fields.
struct RecordValue {
    using List = std::vector<RecordValue>;

    template <std::integral T>
    RecordValue(T number) : value(std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>(number)) {}
    RecordValue(double number) : value(number) {}
    RecordValue(float number) : value(AsWritten(number)) {}
    template <std::convertible_to<std::string_view> T>
    RecordValue(const T& text) : value(std::string(text)) {}
    explicit RecordValue(List list);
    explicit RecordValue(RecordFields fields);

    std::variant<bool, std::int64_t, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const RecordFields>>
        value;
};

struct RecordField {
    std::string name;
    RecordValue value;
};

inline RecordValue::RecordValue(List list) : value(std::make_shared<const List>(std::move(list))) {}
inline RecordValue::RecordValue(RecordFields fields) : value(std::make_shared<const RecordFields>(std::move(fields))) {}

}  // namespace quillon
