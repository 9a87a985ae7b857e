#include "tests/architecture/IncludeRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace quillon {
namespace {

using Path = std::string_view;
using Verdict = std::optional<std::string>;

/// What each top folder may include besides itself. Tests and benchmarks may include anything.
const std::map<Path, std::set<Path>> Layers{
    {"engine", {}},
    {"services", {"engine"}},
    {"game", {"engine", "services"}},
    {"tools", {"engine", "services", "game"}},
    {"app", {"engine", "services", "game"}},
    {"bench", {}},
    {"tests", {}},
};

/// What each folder of the engine may include besides itself and core.
const std::map<Path, std::set<Path>> EngineLayers{
    {"core", {}},
    {"cultures", {}},
    {"inject", {}},
    {"json", {}},
    {"render", {}},
    {"tasks", {}},
    {"storage", {"tasks", "json"}},
    {"audio", {"tasks", "inject", "storage", "scene"}},
    {"net", {"tasks", "json", "storage"}},
    {"scene", {"tasks", "inject", "render"}},
    {"ui", {"tasks", "inject", "render", "scene"}},
    {"motion", {"tasks", "inject", "render", "scene", "ui"}},
    {"console", {"tasks", "inject", "storage", "render", "scene", "ui"}},
    {"assets", {"tasks", "json", "storage", "audio", "net", "render", "scene"}},
    {"shell", {"assets", "tasks", "inject", "json", "storage", "audio", "net", "render", "scene", "ui", "motion"}},
};

struct Library {
    std::vector<Path> headers;
    Path folder;
    /// Another folder that may see it.
    Path also = {};
};

const std::vector<Library> ConfinedLibraries{
    // The bare window, against which the launch is measured, is the engine's yardstick and no part of it.
    {{"SDL"}, "engine/shell/sdl/", "bench/BareWindow/"},
    {{"GL/", "GLES", "EGL/"}, "engine/render/gl/"},
    {{"curl/"}, "engine/net/curl/"},
    {{"sqlite3", "SQLiteCpp/"}, "services/backend/sqlite/"},
    {{"sodium"}, "engine/storage/crypto/"},
    {{"unicode/"}, "engine/cultures/"},
    {{"imgui"}, "engine/console/"},
};

/// The name at that depth: 0 is the top folder.
Path Segment(Path path, int depth) {
    for (; depth > 0; --depth) path.remove_prefix(std::min(path.find('/'), path.size() - 1) + 1);
    return path.substr(0, path.find('/'));
}

bool Has(Path path, Path part) {
    return path.find(part) != Path::npos;
}

bool IsTest(Path file) {
    return file.starts_with("tests/") || file.starts_with("bench/") || Has(file, "/tests/");
}

bool Allows(const std::map<Path, std::set<Path>>& layers, Path from, Path to) {
    return from == to || (layers.contains(from) && layers.at(from).contains(to));
}

Verdict JudgeLibrary(Path file, Path header) {
    for (const auto& [headers, folder, also] : ConfinedLibraries) {
        const bool matches = std::ranges::any_of(headers, [&](Path start) { return header.starts_with(start); });
        const bool seen = file.starts_with(folder) || (!also.empty() && file.starts_with(also));
        if (matches && !seen) return "only " + std::string(folder) + " sees this library";
    }
    const bool sharedHeader = file.ends_with(".h") && !IsTest(file) && !file.starts_with("engine/json/");
    if (header == "nlohmann/json.hpp" && sharedHeader) return "a header takes nlohmann/json_fwd.hpp at most";
    return std::nullopt;
}

Verdict JudgeModule(Path file, Path header) {
    const bool ownModule = file.starts_with("game/") && Segment(file, 1) == Segment(header, 1);
    if (header.ends_with("Installer.h")) {
        const bool byInstaller = ownModule && (file.ends_with("Installer.cpp") || file.ends_with("Installer.h"));
        return byInstaller || file.starts_with("app/") ? Verdict() : "only app/ and tests see installers";
    }
    if (Segment(header, 1) == "Theme" || Has(header, "/src/Infrastructure/")) return std::nullopt;
    if (ownModule && Has(file, "/src/Infrastructure/")) return "Infrastructure does not see its own Feature half";
    if (!ownModule && file.starts_with("game/")) return "a module sees only the Infrastructure half of another";
    return std::nullopt;
}

Verdict JudgeOwnHeader(Path file, Path header) {
    const Path from = Segment(file, 0);
    const Path to = Segment(header, 0);
    if (!Layers.contains(to) || Has(header, "..")) return "includes start at the project's root";
    if (IsTest(file)) return std::nullopt;
    if (IsTest(header)) return "only tests see tests";
    if (!Allows(Layers, from, to)) return "includes point one way: app -> game -> services -> engine";
    if (from == "engine" && Segment(header, 1) != "core" &&
        !Allows(EngineLayers, Segment(file, 1), Segment(header, 1))) {
        return "that folder of the engine is not below this one";
    }
    return to == "game" ? JudgeModule(file, header) : std::nullopt;
}

}  // namespace

std::optional<std::string> BrokenRule(std::string_view file, std::string_view include) {
    const Path header = include.substr(1, include.size() - 2);
    const bool own = include.starts_with('"') || Layers.contains(Segment(header, 0));
    return own ? JudgeOwnHeader(file, header) : JudgeLibrary(file, header);
}

}  // namespace quillon
