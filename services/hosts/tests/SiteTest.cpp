/*
 * Requests files, the reachability address and the time through the services' own HTTP client, in
 * each of the fixture's places. The tests add to the site folder while it is being served, so they
 * also rely on new entries being seen without a restart.
 */
#include <sys/stat.h>

#include "engine/core/formats/DateFormats.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

using SiteTest = ServicesTest;

INSTANTIATE_TEST_SUITE_P(, SiteTest, ServicesTest::Places(), ServicesTest::NameOf);

TEST_P(SiteTest, BothContentAddressesServeTheFolder) {
    for (const std::string& base : {services->addresses->configuration, services->addresses->contentStorage}) {
        // `%20` has to be decoded to find `a b.json`, and the query must not count as part of the
        // name.
        const HttpResponse response = Send({.url = base + "/configs/a%20b.json?v=1"});
        EXPECT_EQ(response.body, "[1]");
        EXPECT_EQ(response.headers.Find("Content-Type"), "application/json");
    }
}

TEST_P(SiteTest, NoPathLeavesTheFolder) {
    // Lies right beside the site folder, so a single `..` that got through would reach it.
    const Path secret = share / "secret";
    disk.Write(secret, "secret");
    disk.Write(share / "site/.hidden", "secret");
    std::filesystem::create_symlink(secret, share / "site/file-link");
    std::filesystem::create_directory_symlink(share.Path(), share / "site/folder-link");
    // Opening a pipe to read normally blocks until a writer comes, so a host that simply opened it
    // would hang here.
    ASSERT_EQ(mkfifo((share / "site/pipe").c_str(), 0600), 0);

    const std::string& base = services->addresses->contentStorage;
    // `%252e` decodes once to `%2e`; decoding it again would give a dot. The name of 300 letters
    // is longer than common file systems allow, and must still give a plain 404.
    for (const std::string& path : std::vector<std::string>{
             "/../secret", "/configs/../../secret", "/%2e%2e/secret", "/..%2fsecret", "/%252e%252e/secret",
             "/" + secret.string(), "/file-link", "/folder-link/secret", "/.hidden", "/configs/a%20b.json%00.png",
             "/configs", "/configs/", "/", "/pipe", "/" + std::string(300, 'x')}) {
        EXPECT_EQ(Send({.url = base + path}).status, 404) << path;
    }
    EXPECT_EQ(Send({.url = base + "/configs/a%20b.json", .method = HttpMethod::Post}).status, 405);
    // Shows that the refusals above are not due to a site that serves nothing.
    EXPECT_EQ(Send({.url = base + "/configs/a%20b.json"}).status, 200);
}

TEST_P(SiteTest, AnswersTheReachabilityCheckAndTellsTheTime) {
    EXPECT_TRUE(Send({.url = services->addresses->reachability}).IsSuccess());

    // Sets the test's clock two days off the system's, so an in-process answer that used the wrong
    // one would fail.
    clock->MoveWallClock(48h);
    const SystemClock system;
    // A host is a process of its own, which the test's clock does not reach.
    const IClock& hostClock = host ? static_cast<const IClock&>(system) : *clock;
    // An HTTP date has whole seconds: an answer at 12:00:00.7 says 12:00:00, which would seem too
    // early against an unrounded start.
    const UtcTime before = std::chrono::floor<std::chrono::seconds>(hostClock.UtcNow());
    const auto date = Send({.url = services->addresses->timeSource, .method = HttpMethod::Head}).headers.Find("date");
    EXPECT_GE(ParseHttpDate(date.value()), before);
    EXPECT_LE(ParseHttpDate(date.value()), hostClock.UtcNow());
}

}  // namespace
}  // namespace quillon
