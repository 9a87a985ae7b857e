/*
 * Stores each value as hexadecimal cipher text in an ordinary preferences store. The key is mixed
 * into the password, so both the stored name and the encryption depend on it. Integers travel as
 * decimal strings through the string methods.
 */
#include "engine/storage/crypto/EncryptedPreferences.h"

#include "engine/core/Log.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/storage/crypto/Crypto.h"

namespace quillon {

int EncryptedPreferences::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

std::string EncryptedPreferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key).value_or(std::string(fallback));
}

void EncryptedPreferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void EncryptedPreferences::SetString(std::string_view key, std::string_view value) {
    store_->SetString(StoredKey(key), ToHex(Encrypt(value, PasswordFor(key))));
}

std::optional<std::string> EncryptedPreferences::Read(std::string_view key) const {
    const std::string storedKey = StoredKey(key);
    if (!store_->HasKey(storedKey)) return std::nullopt;
    // Text that is not hexadecimal becomes an empty string, which Decrypt refuses for its length,
    // so both kinds of damage end in the same warning.
    auto value = Decrypt(FromHex(store_->GetString(storedKey)).value_or(""), PasswordFor(key));
    if (!value) log::Warning("The preference {} has been tampered with and is ignored", key);
    return value;
}

std::string EncryptedPreferences::StoredKey(std::string_view key) const {
    // Hashing hides the key's name in the store, and another password leads to another entry.
    return "encrypted." + Checksum(PasswordFor(key));
}

std::string EncryptedPreferences::PasswordFor(std::string_view key) const {
    return fmt::format("{}/{}", password_, key);
}

}  // namespace quillon
