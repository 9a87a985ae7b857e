#pragma once

#include <memory>
#include <optional>

#include "engine/storage/IPreferences.h"

namespace quillon {

/// Preferences that the player can neither read nor edit, kept among the plain ones. A value that was altered, or
/// copied from another key, is reported with a warning and counts as absent.
class EncryptedPreferences {
public:
    EncryptedPreferences(std::shared_ptr<IPreferences> store, std::string password)
        : store_(std::move(store)), password_(std::move(password)) {}

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    void DeleteKey(std::string_view key) { store_->DeleteKey(StoredKey(key)); }
    void Save() { store_->Save(); }

private:
    std::optional<std::string> Read(std::string_view key) const;
    std::string StoredKey(std::string_view key) const;
    std::string PasswordFor(std::string_view key) const;

    std::shared_ptr<IPreferences> store_;
    std::string password_;
};

}  // namespace quillon
