/*
 * Installs the build under a temporary prefix and checks that the result works from there. One
 * test plays the installed driver through the consent dialogue to the tutorial, using Drive to
 * send commands and parse the replies. The other looks at the desktop entry and the icons. SetUp
 * installs anew for each test, and a failed install stops the test before its body runs.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/programs/ProgramTest.h"

namespace quillon {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

/// The build installed under a prefix of its own, which the build folder knows nothing of.
class InstallTest : public ProgramTest {
protected:
    void SetUp() override {
        const auto installed =
            Process({QUILLON_CMAKE, "--install", QUILLON_BUILD_FOLDER, "--prefix", prefix.Path()}).Wait();
        ASSERT_EQ(installed.status, 0) << installed.errors;
    }

    /// The driver's replies to `commands`, one JSON value a line, each of which must be "ok".
    std::vector<Json> Drive(const std::string& commands) {
        const auto outcome = Process({prefix / "bin/quillon-drive", "--data-dir", home / "save", "--seed", "7", "--now",
                                      "2026-03-07T09:00:00Z"},
                                     commands)
                                 .Wait();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        std::vector<Json> replies;
        std::istringstream lines(outcome.output);
        for (std::string line; std::getline(lines, line);) {
            replies.push_back(Json::parse(line));
            EXPECT_TRUE(replies.back().at("ok").get<bool>()) << line;
            // Not every reply has this member; a step's does, and there it must be an empty list.
            if (replies.back().contains("errors")) EXPECT_EQ(replies.back()["errors"], Json::array()) << line;
        }
        return replies;
    }

    TempDir prefix;
};

TEST_F(InstallTest, TheInstalledDriverFindsItsDataAndReachesTheTutorial) {
    // The same seed and time lay the dialogue out alike in both runs; the first quits with no answer.
    const auto first = Drive("step 600\ntree\n");
    ASSERT_EQ(first.size(), 2U);
    const auto& nodes = first[1].at("nodes");
    const auto accept = std::ranges::find(nodes, "ConsentDialogue/Card/Content/Accept",
                                          [](const Json& node) { return node.at("path").get<std::string>(); });
    ASSERT_NE(accept, nodes.end()) << "No consent dialogue";
    const auto rect = accept->at("rect").get<std::vector<float>>();

    // The rect is x, y, width and height, so [100, 200, 60, 40] would be pressed at its centre,
    // 130 220. The step between press and release lets the game run while the pointer is down.
    const auto second = Drive(fmt::format("step 600\npress {0} {1}\nstep 1\nrelease\nstep 1200\nwindows\n",
                                          rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
    ASSERT_FALSE(second.empty());
    EXPECT_THAT(second.back().at("windows").get<std::vector<std::string>>(), Contains("Tutorial gameplay"));
}

TEST_F(InstallTest, TheDesktopEntryAndIconsAreWhereADesktopLooks) {
    const auto entry = prefix / "share/applications/quillon.desktop";
    const auto valid = Process({"desktop-file-validate", entry}).Wait();
    EXPECT_EQ(valid.status, 0) << valid.output << valid.errors;

    std::stringstream text;
    text << std::ifstream(entry).rdbuf();
    // With a line break at both ends the whole line has to match, so an Exec with arguments after
    // it would fail.
    for (const auto* line : {"\nExec=quillon\n", "\nIcon=quillon\n", "\nCategories=Game;LogicGame;\n"})
        EXPECT_THAT(text.str(), HasSubstr(line));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "bin/quillon"));

    const auto icons = prefix / "share/icons/hicolor";
    EXPECT_TRUE(std::filesystem::is_regular_file(icons / "scalable/apps/quillon.svg"));
    for (const int size : {48, 64, 128, 256}) {
        std::ifstream png(icons / fmt::format("{0}x{0}/apps/quillon.png", size), std::ios::binary);
        // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
        // then 4 each of width and height. A missing or shorter file makes the read fail, which
        // the assertion below catches.
        char header[24] = {};
        png.read(header, sizeof header);
        ASSERT_TRUE(png) << size;
        // A PNG's width and height stand big-endian in its first chunk.
        const auto dimension = [&](int at) {
            int value = 0;
            // The bytes 0, 0, 1, 0 give 256. Without the cast, the 128 icon's last byte would
            // count as -128 where char is signed.
            for (int byte = 0; byte < 4; ++byte) value = value * 256 + static_cast<unsigned char>(header[at + byte]);
            return value;
        };
        EXPECT_EQ(dimension(16), size);
        EXPECT_EQ(dimension(20), size);
    }
}

}  // namespace
}  // namespace quillon
