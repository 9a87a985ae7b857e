/*
 * Checks how addresses are parsed, normalised and resolved, which hosts count as in-process or
 * loopback, and how percent-encoding treats odd bytes.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace quillon {
namespace {

std::string Text(const std::optional<Url>& url) {
    return url ? url->ToString() : "none";
}

// Accepted addresses come back in one form: scheme and host in lower case, no dot after the host,
// no fragment, and at least "/" as the path. User names, backslashes, line breaks, and empty or
// too large ports are refused.
TEST(Url, ReadsOnlyPlainHttpAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Example.TEST", "https://example.test/"},
        {"http://example.test.:8080/A/b?c=/d#e", "http://example.test:8080/A/b?c=/d"},
        {"https://example.test?q", "https://example.test/?q"},
        {"https://[::1]:1/", "https://[::1]:1/"},
        {"https://[::1]", "https://[::1]/"},
        {"file:///etc/passwd", "none"},
        {"https", "none"},
        {"https:///path", "none"},
        {"https://time.quillon.invalid@example.test/", "none"},
        {"https://example.test\\.quillon.invalid/", "none"},
        {"https://example.test:65536/", "none"},
        {"https://example.test:/", "none"},
        {"https://example.test/a\r\nHost:b", "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Text(Url::Parse(text)), expected) << text;
}

TEST(Url, ResolvesARedirect) {
    const std::pair<const char*, const char*> cases[] = {
        {"c", "https://one.test:8/a/c"},         {"/c?x=a:b", "https://one.test:8/c?x=a:b"},
        {"?y", "https://one.test:8/a/b?y"},      {"//two.test/c", "https://two.test/c"},
        {"http://two.test", "http://two.test/"}, {"ftp://two.test/c", "none"},
    };
    // The slash in the query is there to mislead: "c" has to replace "b", the last part of the
    // path, and not what follows "q=/".
    const Url base = *Url::Parse("https://one.test:8/a/b?q=/r");
    for (const auto& [reference, expected] : cases) EXPECT_EQ(Text(base.Resolve(reference)), expected) << reference;
}

TEST(Url, IsNotFooledByLookalikeHosts) {
    EXPECT_TRUE(Url::Parse("https://a.Quillon.invalid./")->IsInProcess());
    // The suffix has to begin at a dot, and in the next line it has to end the host.
    EXPECT_FALSE(Url::Parse("https://aquillon.invalid/")->IsInProcess());
    EXPECT_FALSE(Url::Parse("https://quillon.invalid.example.test/")->IsInProcess());
    EXPECT_TRUE(Url::Parse("http://127.0.0.2/")->IsLoopback());
    EXPECT_FALSE(Url::Parse("http://127.0.0.1.example.test/")->IsLoopback());
}

TEST(PercentEncoding, KeepsEveryByte) {
    EXPECT_EQ(PercentEncode("a b&c=ü\n-._~+"), "a%20b%26c%3D%C3%BC%0A-._~%2B");
    // Decoding goes over the text once, so "%252e" gives "%2e" and not a dot. A plus sign and
    // incomplete or invalid escapes stay as they are.
    EXPECT_EQ(PercentDecode("%c3%BC+%2%zz%-1%252e%"), "ü+%2%zz%-1%2e%");
}

}  // namespace
}  // namespace quillon
