#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// Encrypts and authenticates any bytes. The key is a fast hash of the password, as saving must fit in a frame; so
/// this keeps a file from being read or edited casually, and does not protect a weak password from guessing.
std::string Encrypt(std::string_view plain, std::string_view password);

/// Nothing when a byte has changed or the password is another.
std::optional<std::string> Decrypt(std::string_view sealed, std::string_view password);

/// A cryptographic hash of the bytes, as 64 hexadecimal digits.
std::string Checksum(std::string_view bytes);

/// That many bytes that nobody can guess, as twice as many hexadecimal digits.
std::string SecureToken(std::size_t bytes = 32);

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

}  // namespace quillon
