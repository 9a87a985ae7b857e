/*
 * Checks how typed values are read from JSON by dotted key, and what the errors say. A message
 * must name the file and must not repeat a value, since that may be a password.
 */
#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, ReadsByDottedKeyWithDefaults) {
    // The second argument is the path the text is said to come from. Relative paths are resolved
    // against its folder, so "ca.pem" becomes "/etc/q/ca.pem".
    const auto settings =
        Settings::Parse(R"({"net": {"address": "https://a", "retries": 3, "on": false, "ca": "ca.pem", "key": null}})",
                        "/etc/q/s.json");

    EXPECT_EQ(settings.GetString("net.address", "x"), "https://a");
    EXPECT_EQ(settings.GetInt("net.retries", 1), 3);
    EXPECT_FALSE(settings.GetBool("net.on", true));
    EXPECT_EQ(settings.GetPath("net.ca"), "/etc/q/ca.pem");
    // A null counts as absent and gives the default.
    EXPECT_EQ(settings.GetString("net.key", "x"), "x");
    EXPECT_EQ(settings.GetString("other.address", "x"), "x");
    EXPECT_EQ(Settings().GetInt("net.retries", 1), 1);
}

TEST(Settings, ErrorsNameTheFileAndTheKeyButNoValue) {
    // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as 1, so it must be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"password\": \"hunter2", "line 2"},
        {"", "line 1"},
        {R"(["hunter2"])", "a JSON object"},
        {R"({"net": "hunter2"})", R"("net" must be an object)"},
        {R"({"net": {"retries": "hunter2"}})", R"("net.retries" must be a whole number)"},
        {R"({"net": {"retries": 4294967297}})", R"("net.retries" must be a whole number)"},
        {R"({"net": 1e999})", "too large"},
    };
    for (const auto& [text, message] : cases) {
        // Both calls share one lambda, so a case may throw while parsing or only when the value is
        // read.
        EXPECT_THAT(
            [&] { Settings::Parse(text, "my.json").GetInt("net.retries", 0); },
            ThrowsMessage<SettingsError>(AllOf(HasSubstr("my.json"), HasSubstr(message), Not(HasSubstr("hunter2")))));
    }
}

TEST(Settings, AFileThatWasAskedForMustExist) {
    const TempDir dir;
    EXPECT_THAT([&] { Settings::Load(dir / "none.json"); }, ThrowsMessage<SettingsError>(HasSubstr("none.json")));
}

}  // namespace
}  // namespace quillon
