/*
 * Reads a JSON settings file into a shared, constant tree and looks values up by dotted key. Load
 * and LoadDefault both end in Parse, which guarantees that the root is an object. The typed
 * getters go through Find, which gives null for an absent or null value, and through Reject, which
 * throws an error naming the file and the key.
 */
#include "engine/storage/Settings.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/UserFolders.h"

namespace quillon {

Settings Settings::Parse(std::string_view text, const Path& file) {
    Settings settings;
    settings.file_ = file;
    // The parser's own messages quote the text, which may be a password.
    try {
        settings.values_ = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, so the text before the fault is byte - 1 long. In "{\n
        // x" the fault is at byte 5, the four bytes before it hold one line break, and the line is
        // 2.
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw SettingsError(fmt::format("The settings file {} is not valid JSON at line {}", file.string(), line));
    } catch (const nlohmann::json::out_of_range&) {
        throw SettingsError(fmt::format("The settings file {} holds a number that is too large", file.string()));
    }
    if (!settings.values_->is_object()) {
        throw SettingsError(fmt::format("The settings file {} must hold a JSON object", file.string()));
    }
    return settings;
}

Settings Settings::Load(const Path& file) {
    const auto text = DiskFileSystem().Read(file);
    if (!text) throw SettingsError(fmt::format("The settings file {} does not exist", file.string()));
    return Parse(*text, file);
}

Settings Settings::LoadDefault(std::string_view application) {
    const auto base = UserFolder("XDG_CONFIG_HOME", ".config");
    if (!base) return {};
    const Path file = *base / application / "settings.json";
    // A missing file reads as an empty object but keeps its path, so errors can still name it.
    // Without a base folder there is no tree at all, which Find treats as every key being absent.
    return Parse(DiskFileSystem().Read(file).value_or("{}"), file);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    if (!value) return std::string(fallback);
    if (!value->is_string()) Reject(key, "a string");
    return value->get<std::string>();
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const auto* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Reject(key, "true or false");
    return value->get<bool>();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const auto* value = Find(key);
    if (!value) return fallback;
    // A double holds every 32-bit integer exactly, so the bounds are exact too. 4294967296 is
    // rejected here instead of being cut down to 0 by the conversion, and 2.0 is rejected as it is
    // not an integer.
    if (!value->is_number_integer() || value->get<double>() < Limits::min() || value->get<double>() > Limits::max()) {
        Reject(key, "a whole number of at most 32 bits");
    }
    return value->get<int>();
}

Path Settings::GetPath(std::string_view key, const Path& fallback) const {
    const std::string path = GetString(key);
    // Joining with an absolute path yields that path alone: beside /etc/game/settings.json, "data"
    // gives /etc/game/data and "/srv" stays /srv. An empty string counts as absent.
    return path.empty() ? fallback : file_.parent_path() / path;
}

void Settings::Reject(std::string_view key, std::string_view expected) const {
    throw SettingsError(fmt::format("In the settings file {}, \"{}\" must be {}", file_.string(), key, expected));
}

const nlohmann::json* Settings::Find(std::string_view key) const {
    const nlohmann::json* value = values_.get();
    // Takes one dotted part in each round. For "backend.address" the first covers 0 to 7, the
    // second starts at 8 and ends at 15, and start = 16 ends the loop. If backend held a number,
    // the second round would reject "backend". The root is an object, so start is past 0 whenever
    // Reject is reached.
    for (std::size_t start = 0; value && start <= key.size();) {
        if (!value->is_object()) Reject(key.substr(0, start - 1), "an object");
        const auto end = std::min(key.find('.', start), key.size());
        const auto found = value->find(key.substr(start, end - start));
        value = found == value->end() || found->is_null() ? nullptr : &*found;
        start = end + 1;
    }
    return value;
}

}  // namespace quillon
