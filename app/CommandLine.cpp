/*
 * Turns a command line into Engine::Options and runs a program's body with them. Declare tells
 * CLI11 which options exist, and parsing stores them as raw text in Arguments. ToOptions then
 * converts and checks that text, throwing CLI::ValidationError for a bad value, so that it ends in
 * the same handler as a parse error. Conversion and body run inside one try block in RunProgram,
 * whose handlers choose the exit status and where the message goes.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/formats/DateFormats.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/shell/Desktop.h"
#include "engine/shell/sdl/MessageBox.h"
#include "engine/storage/DataFolder.h"

namespace quillon {
namespace {

// Both bounds are inclusive: 64 and 8192 are accepted, 63 and 8193 are refused.
constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

/// As they were typed.
struct Arguments {
    // An empty optional means that the option was not given, and a default applies. `seed` and
    // `now` stay empty for the game, which does not declare them.
    std::optional<std::string> dataFolder, settings, size, seed, now, link;
    bool verbose = false;
};

// The parser keeps references to the fields of `arguments`, so that object must stay in place
// until parsing is over.
void Declare(CLI::App& parser, Program program, Arguments& arguments) {
    parser.set_version_flag("--version", parser.get_name() + " " + Game::Identity().version);
    auto* dataFolder =
        parser.add_option("--data-dir", arguments.dataFolder, "Where progress is kept")->type_name("DIR");
    parser.add_option("--settings", arguments.settings, "In place of ~/.config/quillon/settings.json")
        ->type_name("FILE");
    parser.add_option("--size", arguments.size, "The window's size; by default 540x960")->type_name("WxH");
    parser.add_flag("--verbose", arguments.verbose, "Log more than warnings and errors");
    parser.add_option("LINK", arguments.link, "A launch link")->type_name("");
    // Returning here leaves --seed and --now undeclared, so the game refuses them as bad
    // arguments.
    if (program == Program::Game) {
        parser.description("A picture puzzle. The mouse is your finger, and Escape goes back.");
        dataFolder->description("Where progress is kept; by default ~/.local/share/quillon");
        return;
    }
    parser.description("The whole game with no window, on a virtual clock. Reads a command a line, answers in JSON.");
    dataFolder->required();
    parser.add_option("--seed", arguments.seed, "Makes chance repeat")->type_name("N");
    parser.add_option("--now", arguments.now, "Where the clock starts; by default the present")->type_name("ISO-8601");
    parser.footer(
        "Commands: step N, press X Y, move X Y, release, key back [N], focus on|off, clock SECONDS,\n"
        "          net up|down, windows, tree, shot FILE, quit\n"
        "`tree` lists the visible nodes in drawing order: path, rect [x, y, w, h] in window pixels, components,\n"
        "and where they apply text, fits (the text reads whole within its rect), fontSize (after shrinking to fit,\n"
        "before any scale), sprite, color and button (a tap at its centre would press it).");
}

// Unwraps a parsed value, or throws with the user's own text quoted. For `--seed abc` the message
// reads: --seed: "abc" is not a whole number from 0.
template <class T>
T Require(const std::optional<T>& value, const std::string& name, std::string_view text, std::string_view expected) {
    if (!value) throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

Vec2Int ReadSize(std::string_view text) {
    const auto cross = text.find('x');
    const auto side = [text](std::string_view digits) {
        auto length = ParseNumber<int>(digits);
        // An empty optional compares less than a number, so text that did not parse takes this
        // branch too and stays empty.
        if (length < ShortestSide || length > LongestSide) length.reset();
        return Require(length, "--size", text, fmt::format("WxH with sides from {} to {}", ShortestSide, LongestSide));
    };
    // For "540x960" `cross` is 3, which gives 540 and 960. Without an "x" the second side gets no
    // digits; npos + 1 would wrap to 0, and "540" would be read as 540x540.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

Engine::Headless ReadHeadless(const Arguments& arguments) {
    const SystemClock clock;
    Engine::Headless headless{.seed = Random::FreshSeed(), .now = clock.UtcNow()};
    if (const auto& seed = arguments.seed) {
        headless.seed = Require(ParseNumber<std::uint64_t>(*seed), "--seed", *seed, "a whole number from 0");
    }
    if (const auto& now = arguments.now) {
        headless.now = Require(ParseIso8601(*now), "--now", *now, "a time such as 2026-03-07T09:00:00Z");
    }
    // Asked once the start time is settled, because a zone's offset can differ between dates, as
    // with daylight saving.
    headless.zoneOffset = clock.ZoneOffset(headless.now);
    return headless;
}

Engine::Options ToOptions(Program program, const Arguments& arguments) {
    Engine::Options options{.application = Game::Identity()};
    if (arguments.size) options.size = ReadSize(*arguments.size);
    if (program == Program::Driver) options.headless = ReadHeadless(arguments);
    // Any stray word lands in the LINK positional, so `verbose` typed without its dashes would
    // otherwise pass as a launch link.
    if (arguments.link && arguments.link->find("://") == std::string::npos) {
        throw CLI::ValidationError(fmt::format("\"{}\" is neither an option nor a link", *arguments.link));
    }
    options.application.launchLink = arguments.link;
    options.application.locale = DesktopLocale();

    const std::string& identifier = options.application.identifier;
    // The driver's --data-dir is required, so only the game gets as far as the default path.
    options.dataFolder = arguments.dataFolder ? Path(*arguments.dataFolder) : DataFolder::DefaultPath(identifier);
    options.settings = arguments.settings ? Settings::Load(*arguments.settings) : Settings::LoadDefault(identifier);
    return options;
}

std::string OneLine(std::string problem) {
    std::ranges::replace(problem, '\n', ' ');
    return problem;
}

void Report(const CLI::App& parser, const std::string& problem) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), OneLine(problem));
}

/// Started from the desktop, the game has no terminal, and a line on stderr alone would go unseen.
void Refuse(const CLI::App& parser, Program program, const std::string& problem) {
    const std::string line = OneLine(problem);
    Report(parser, line);
    if (program == Program::Game) ShowMessageBox(Game::Identity().title, line);
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Engine::Options&)>& run) {
    Arguments arguments;
    // CLI11 takes argv[0] as the name only when none is given, so messages and --version show this
    // one however the program was started.
    CLI::App parser("", program == Program::Game ? "quillon" : "quillon-drive");
    Declare(parser, program, arguments);
    try {
        parser.parse(argc, argv);
        // Set before ToOptions, so that whatever is logged while settings load already follows the
        // flag.
        log::SetVerbose(arguments.verbose);
        run(ToOptions(program, arguments));
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so its handler has to come first; otherwise
        // --help would be reported as a bad argument with status 2.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Report(parser, fmt::format("{} (see --help)", error.what()));
        return 2;
    } catch (...) {
        // Takes what `run` throws as well as failures in ToOptions other than CLI11's, even those
        // not derived from std::exception.
        Refuse(parser, program, log::Describe());
        return 1;
    }
}

}  // namespace quillon
