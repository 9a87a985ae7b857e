#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quillon {

/// A text is not JSON, or not of the expected shape. The message says where, and never quotes a value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value within a parsed text, which knows its own path. It is valid only as long as the reader it came from.
/// Asking for what it is not throws `JsonError`.
class JsonReader {
public:
    /// Parses the text and hands its root to `read`.
    static void Parse(std::string_view text, const std::function<void(const JsonReader&)>& read);

    bool IsNull() const;
    bool Bool() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    double Number(double largest) const;
    const std::string& String() const;

    std::optional<JsonReader> Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const JsonReader&)>& read) const;
    void ForEachElement(const std::function<void(const JsonReader&)>& read) const;

private:
    /// Keeps a record that holds its own kind from using up the stack.
    static constexpr int Deepest = 64;

    explicit JsonReader(const nlohmann::json& value) : value_(value) {}
    JsonReader(const nlohmann::json& value, const JsonReader& parent, std::string_view key, std::size_t index = 0);

    std::string Location() const;
    [[noreturn]] void Fail(std::string_view expected) const;

    const nlohmann::json& value_;
    const JsonReader* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    int depth_ = 0;
};

}  // namespace quillon
