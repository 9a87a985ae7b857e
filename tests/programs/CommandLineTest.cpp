/*
 * Runs the game and its driver as separate processes and checks their exit status, output and
 * error text. The first two tests prepare files and folders that make a start fail, then expect
 * one line of error that names the cause. The others cover runs that succeed: help and version,
 * which leave the home folder empty, and a driver session fed through its input. The fixture's
 * temporary home holds what the tests write, and its constructor clears the display variables, so
 * a case that needs a video driver sets it through env.
 */
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "tests/programs/ProgramTest.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using CommandLineTest = ProgramTest;

TEST_F(CommandLineTest, EachFailureIsOneLineThatNamesIt) {
    const std::string game = Program("quillon");
    const std::string drive = Program("quillon-drive");
    const std::string spare = home / "spare";
    const std::string broken = home / "broken.json";
    // The JSON breaks off on its second line. The same file also stands in below for a data folder
    // and for a certificate file, being neither.
    std::ofstream(broken) << "{\n\"backend\": ";
    const std::string damaged = home / "damaged/backend.sqlite";
    // The folder has to exist first, since an ofstream does not create one and would fail without
    // a word.
    std::filesystem::create_directory(home / "damaged");
    std::ofstream(damaged) << "no database";
    const std::string lostKey = home / "lost-key/device-id";
    std::filesystem::create_directory(home / "lost-key");
    std::ofstream(lostKey) << "0123456789abcdef0123456789abcdef-00000000\n";
    // Holds its folder until the test ends, so a program started on the same root finds it in use.
    const DataFolder taken(home / "taken");
    // A profile whose key is gone.
    std::filesystem::create_directories(home / "lost-id/device/userProfile");
    std::ofstream(home / "lost-id/device/userProfile/GenericData.enc") << "sealed";
    const std::string noTitle = home / "no-title.json";
    std::ofstream(noTitle) << R"({"backend": {"titleId": ""}})";
    const std::string notACertificate = home / "not-a-certificate.json";
    std::ofstream(notACertificate) << R"({"backend": {"address": "https://127.0.0.1:9"}, "network": {"caFile": ")"
                                   << broken << R"("}})";

    // Status 2 goes with a command line that is refused as written, status 1 with a start that
    // fails on what it finds, such as a file, a folder or the display. The argument with a line
    // break in it is expected back as "two lines", because a break passed through would split the
    // message.
    const struct {
        std::vector<std::string> command;
        int status;
        std::string names;
    } failures[] = {
        {{game}, 1, "no display"},
        {{"env", "DISPLAY=/no/such/socket:9", game}, 1, "display"},
        // Nobody can write here, root included.
        {{game, "--data-dir", "/proc/quillon"}, 1, "data folder /proc/quillon"},
        {{game, "--data-dir", broken}, 1, "data folder " + broken},
        {{game, "--data-dir", taken.Root()}, 1, "already running"},
        {{game, "--settings", broken}, 1, broken},
        {{game, "--settings", home / "absent.json"}, 1, "absent.json"},
        {{game, "--colour"}, 2, "--colour"},
        {{game, "--seed", "1"}, 2, "--seed"},
        {{game, "--size", "540"}, 2, "--size"},
        {{game, "--size", "0x960"}, 2, "--size"},
        {{game, "two\nlines"}, 2, "two lines"},
        {{drive}, 2, "--data-dir"},
        {{drive, "--data-dir", taken.Root()}, 1, "already running"},
        {{drive, "--data-dir", home / "damaged"}, 1, damaged},
        {{"env", "SDL_VIDEODRIVER=offscreen", game, "--data-dir", home / "damaged"}, 1, damaged},
        {{drive, "--data-dir", home / "lost-key"}, 1, lostKey},
        {{drive, "--data-dir", home / "lost-id"}, 1, home / "lost-id/device-id is missing"},
        {{drive, "--data-dir", spare, "--settings", noTitle}, 1, "\"backend.titleId\""},
        {{drive, "--data-dir", spare, "--settings", notACertificate}, 1, "\"network.caFile\""},
        {{drive, "--data-dir", spare, "--seed", "-1"}, 2, "--seed"},
        {{drive, "--data-dir", spare, "--now", "yesterday"}, 2, "--now"},
    };
    for (const auto& [command, status, names] : failures) {
        SCOPED_TRACE(testing::PrintToString(command));
        const auto outcome = Process(command).Wait();
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.errors, HasSubstr(names));
        // Exactly one line break means that the message is ended and not spread over several
        // lines, even where it quotes a parser or an argument.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_EQ(outcome.output, "");
    }
    // Either holds the whole save, so neither is touched.
    const auto bytes = [](const std::string& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(damaged), "no database");
    EXPECT_EQ(bytes(lostKey), "0123456789abcdef0123456789abcdef-00000000\n");
}

TEST_F(CommandLineTest, EveryLostKeySaysWhatItOpensAndWhatToDo) {
    const Path damaged = home / "damaged";
    const Path missing = home / "missing";
    const Path folder = home / "folder";
    // Each root gets a sealed profile, so that there is something the key is needed for. The key
    // itself is then refused in the first, absent in the second and a directory in the third.
    for (const Path& root : {damaged, missing, folder}) {
        std::filesystem::create_directories(root / "device/userProfile");
        std::ofstream(root / "device/userProfile/GenericData.enc") << "sealed";
    }
    std::ofstream(damaged / "device-id") << "0123456789abcdef0123456789abcdef-00000000\n";
    std::filesystem::create_directory(folder / "device-id");

    for (const Path& root : {damaged, missing, folder}) {
        SCOPED_TRACE(root);
        const auto outcome = Process({Program("quillon"), "--data-dir", root}).Wait();
        EXPECT_EQ(outcome.status, 1);
        // The space after the path matters: the message must name device-id itself, not a longer
        // path that begins the same way.
        EXPECT_THAT(outcome.errors, AllOf(StartsWith("quillon: " + (root / "device-id").string() + " "),
                                          HasSubstr("the key to the saved game"), HasSubstr("restore it from a backup"),
                                          HasSubstr("in another folder with --data-dir")));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    // The refused start must leave what it found in the key's place.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "device-id"));
}

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplayAndStoreNothing) {
    const auto help = Process({Program("quillon"), "--help"}).Wait();
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir"));

    const auto version = Process({Program("quillon"), "--version"}).Wait();
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, MatchesRegex("quillon [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    // The fixture points the XDG data and config folders into home, so a file stored in either
    // would show here.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST_F(CommandLineTest, TheDriverAnswersEachLineUntilTheInputEnds) {
    // The second argument is the driver's input, one command a line. Four commands give four
    // replies in the same order, and the unknown one neither ends the session nor changes the exit
    // status.
    const auto outcome = Process({Program("quillon-drive"), "--data-dir", home / "save", "--seed", "3", "--size",
                                  "300x500", "--now", "2026-03-07T09:00:00Z", "quillon://somewhere"},
                                 "windows\nnonsense\nnet down\nstep 2\n")
                             .Wait();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, R"({"ok":true,"windows":["Lobby Loading Popup"]}
{"ok":false,"error":"Unknown command \"nonsense\""}
{"ok":true}
{"ok":true,"errors":[]}
)");
}

}  // namespace
}  // namespace quillon
