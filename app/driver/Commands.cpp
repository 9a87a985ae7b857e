/*
 * Turns lines of text into calls on Driver and their results into JSON. Read parses a line into an
 * Action without touching the driver, and Answer runs that action only once the whole line has
 * proved well formed. Exceptions from either step become an error reply, so one bad command does
 * not end the session.
 */
#include "app/driver/Commands.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/driver/Words.h"

namespace quillon {
namespace {

using Json = nlohmann::ordered_json;

/// A command that has been read and is yet to be carried out. It adds its results to the reply.
using Action = std::function<void(Driver& driver, Json& reply)>;

Json Describe(const VisibleNode& node) {
    // Rounds to hundredths in double, so 12.345678 is written as 12.35. Adding 0.0 turns a
    // negative zero, as from -0.001, into plain 0.
    const auto round = [](float pixels) { return std::round(pixels * 100.0) / 100 + 0.0; };
    const Rect& rect = node.rect;
    Json json{{"path", node.path},
              {"rect", {round(rect.min.x), round(rect.min.y), round(rect.Width()), round(rect.Height())}},
              {"components", node.components}};
    // A value that does not apply leaves its key out; it is not written as null.
    if (node.text) json["text"] = *node.text;
    if (node.fits) json["fits"] = *node.fits;
    if (node.fontSize) json["fontSize"] = round(*node.fontSize);
    if (node.sprite) json["sprite"] = *node.sprite;
    if (node.color) json["color"] = node.color->ToString();
    if (node.button) json["button"] = *node.button;
    return json;
}

void AddTree(Driver& driver, Json& reply) {
    // Made an array up front, so that a scene with nothing visible answers [] and not null.
    Json& nodes = reply["nodes"] = Json::array();
    for (const auto& node : driver.Tree()) nodes.push_back(Describe(node));
}

Vec2 ReadPosition(Words& words) {
    const double x = words.Number();
    return {x, words.Number()};
}

// Args is deduced from both the method and the values, so their types must match exactly; that is
// why `clock` wraps its number in Seconds. The values are captured by copy for the later call.
template <class... Args>
Action Call(void (Driver::*method)(Args...), Args... args) {
    return [=](Driver& driver, Json&) { (driver.*method)(args...); };
}

Action Read(Words& words) {
    const auto name = words.Word("a command");
    if (name == "step") {
        // The count is read while the action is being built, so a bad number is refused before any
        // frame runs.
        return [frames = words.Count(0)](Driver& driver, Json& reply) { reply["errors"] = driver.Step(frames); };
    }
    if (name == "press") return Call(&Driver::Press, ReadPosition(words));
    if (name == "move") return Call(&Driver::Move, ReadPosition(words));
    if (name == "release") return Call(&Driver::Release);
    if (name == "key") {
        words.Expect("back");
        // `key back` holds the key for 1 frame and `key back 30` for 30, while `key back 0` is
        // refused.
        return Call(&Driver::HoldBackKey, words.AtEnd() ? 1 : words.Count(1));
    }
    if (name == "focus") return Call(&Driver::SetFocus, words.Choice("on", "off"));
    if (name == "clock") return Call(&Driver::MoveClock, Seconds(words.Number()));
    if (name == "net") return Call(&Driver::SetNetworkUp, words.Choice("up", "down"));
    if (name == "windows") return [](Driver& driver, Json& reply) { reply["windows"] = driver.Windows(); };
    if (name == "tree") return AddTree;
    if (name == "shot") {
        // `file` is a view into the command line, so the action must run while that line is alive,
        // as it does in Answer.
        return [file = words.Rest("a file")](Driver& driver, Json& reply) { reply["draw_calls"] = driver.Shot(file); };
    }
    if (name == "quit") return Call(&Driver::Quit);
    throw std::invalid_argument(fmt::format("Unknown command \"{}\"", name));
}

Json Answer(Driver& driver, std::string_view line) {
    try {
        Words words(line);
        const Action action = Read(words);
        // Checked before the action runs, so `quit now` is refused and does not quit.
        words.ExpectEnd();
        Json reply{{"ok", true}};
        action(driver, reply);
        return reply;
    } catch (...) {
        // Builds a fresh reply, so results added before the failure are dropped.
        return {{"ok", false}, {"error", log::Describe()}};
    }
}

}  // namespace

std::string AnswerCommand(Driver& driver, std::string_view line) {
    // Indent -1 keeps the reply on one line. Invalid UTF-8 is replaced, since the default handler
    // would throw here, outside the try block in Answer.
    return Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ServeCommands(Driver& driver, std::istream& commands, std::ostream& replies) {
    // Quitting is tested before the next read, so `quit` gets its reply and the loop does not then
    // wait for another line.
    for (std::string line; !driver.IsQuitting() && replies && std::getline(commands, line);) {
        // Flushed per reply, because a caller may wait for the answer before sending its next
        // command.
        replies << AnswerCommand(driver, line) << '\n' << std::flush;
    }
}

}  // namespace quillon
