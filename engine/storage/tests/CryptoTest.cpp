/*
 * Checks sealing, hashing, tokens and hexadecimal through the public functions. The sealing tests
 * cover round trips, wrong passwords and damage, while the checksum is pinned to a known result.
 */
#include <gtest/gtest.h>

#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

TEST(Crypto, OpensOnlyWithItsPassword) {
    // The explicit length of 10 keeps the zero byte and what follows it; without it the string
    // would end at "saved".
    for (const std::string& plain : {std::string(), std::string("saved\0game", 10)}) {
        const std::string sealed = Encrypt(plain, "password");
        EXPECT_EQ(Decrypt(sealed, "password"), plain);
        EXPECT_EQ(Decrypt(sealed, "passworD"), std::nullopt);
        EXPECT_EQ(sealed.find("saved"), std::string::npos);
        EXPECT_NE(sealed, Encrypt(plain, "password"));
    }
}

TEST(Crypto, DetectsEveryChangedByteAndEveryCut) {
    const std::string sealed = Encrypt("saved game", "");
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        // Flipping one bit at each position covers the mark, the nonce, the tag and the cipher
        // text in turn.
        changed[i] ^= 1;
        EXPECT_EQ(Decrypt(changed, ""), std::nullopt) << i;
        EXPECT_EQ(Decrypt(sealed.substr(0, i), ""), std::nullopt) << i;
    }
}

// Stored files depend on the hash, which is BLAKE2b-256.
TEST(Crypto, TheChecksumNeverChanges) {
    EXPECT_EQ(Checksum("abc"), "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");
}

TEST(Crypto, TokensAreHexAndDiffer) {
    const std::string token = SecureToken(16);
    EXPECT_EQ(FromHex(token).value().size(), 16U);
    EXPECT_NE(token, SecureToken(16));
    for (const char* bad : {"a", "abc", "zz"}) EXPECT_EQ(FromHex(bad), std::nullopt);
}

}  // namespace
}  // namespace quillon
