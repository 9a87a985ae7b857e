/*
 * Wraps libsodium for sealing text under a password, hashing, random tokens and hexadecimal.
 * Encrypt draws a fresh nonce, derives the key by hashing the password with it, and stores the
 * nonce in the header, from which Decrypt derives the same key. Functions that need the library
 * started reach StartSodium through RandomBytes or Hash.
 */
#include "engine/storage/crypto/Crypto.h"

#include <stdexcept>

#include <sodium.h>

namespace quillon {
namespace {

// What is sealed is laid out as: the mark of this format, a random nonce, the cipher text with its tag.
constexpr std::string_view Mark = "QNE1";
constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t HeaderSize = Mark.size() + NonceSize;
// The nonce takes 24 bytes and the tag 16, so the header is 4 + 24 = 28 bytes and the overhead 44:
// ten bytes of plain text seal to 54.
constexpr std::size_t Overhead = HeaderSize + crypto_secretbox_MACBYTES;

void StartSodium() {
    // A static local is initialised once, even when several threads arrive together.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The encryption library could not start");
}

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, so a valid one is passed in its place.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(std::size_t count) {
    StartSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string Hash(std::string_view bytes, std::string_view salt = {}) {
    // The hash serves directly as the secretbox key, so the two sizes must agree.
    static_assert(crypto_generichash_BYTES == crypto_secretbox_KEYBYTES);
    StartSodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(Out(hash), hash.size(), In(bytes), bytes.size(), In(salt), salt.size());
    return hash;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view password) {
    const std::string nonce = RandomBytes(NonceSize);
    std::string sealed = std::string(Mark) + nonce;
    sealed.resize(Overhead + plain.size());
    crypto_secretbox_easy(Out(sealed) + HeaderSize, In(plain), plain.size(), In(nonce), In(Hash(password, nonce)));
    return sealed;
}

std::optional<std::string> Decrypt(std::string_view sealed, std::string_view password) {
    // The length is checked first, as the subtraction below would wrap around for shorter input.
    if (sealed.size() < Overhead || !sealed.starts_with(Mark)) return std::nullopt;
    const auto nonce = sealed.substr(Mark.size(), NonceSize);
    const auto box = sealed.substr(HeaderSize);
    std::string plain(sealed.size() - Overhead, '\0');
    // The tag is verified as part of opening, so plain is returned only after the whole box has
    // passed.
    if (crypto_secretbox_open_easy(Out(plain), In(box), box.size(), In(nonce), In(Hash(password, nonce))) != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string Checksum(std::string_view bytes) {
    return ToHex(Hash(bytes));
}

std::string SecureToken(std::size_t bytes) {
    return ToHex(RandomBytes(bytes));
}

std::string ToHex(std::string_view bytes) {
    std::string digits(2 * bytes.size(), '\0');
    // The function also writes a closing zero, which lands on the string's own terminator; hence
    // the size plus one.
    sodium_bin2hex(digits.data(), digits.size() + 1, In(bytes), bytes.size());
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    std::string bytes(digits.size() / 2, '\0');
    if (digits.empty()) return bytes;
    // With no end pointer passed, the call fails unless it consumes all the digits, so "abc" and
    // "zz" both give nothing.
    if (sodium_hex2bin(Out(bytes), bytes.size(), digits.data(), digits.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quillon
