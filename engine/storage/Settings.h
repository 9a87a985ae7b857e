#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The settings file is unusable. The message is one line that names the file and the key, and never a value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the owner of the machine may set: addresses, keys, passwords. Everything has a default.
///
/// The key "backend.address" names the value in `{"backend": {"address": ...}}`. A getter answers its fallback when
/// the value is absent or null, and throws `SettingsError` when it has another type: read settings while starting.
class Settings {
public:
    /// All defaults.
    Settings() = default;

    /// `file` is where the text came from.
    static Settings Parse(std::string_view text, const Path& file = "settings.json");
    /// Of a file that was asked for, and so must exist.
    static Settings Load(const Path& file);
    /// Of `$XDG_CONFIG_HOME/<application>/settings.json`, if there is one.
    static Settings LoadDefault(std::string_view application);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    /// A relative path starts at the settings file's folder.
    Path GetPath(std::string_view key, const Path& fallback = {}) const;

    /// Throws the error for a value that has the right type but is of no use: `Reject(key, "an https address")`.
    [[noreturn]] void Reject(std::string_view key, std::string_view expected) const;

private:
    const nlohmann::json* Find(std::string_view key) const;

    Path file_;
    std::shared_ptr<const nlohmann::json> values_;
};

}  // namespace quillon
