#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/architecture/IncludeRules.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

/// Each with its quotes or angle brackets.
std::vector<std::string> IncludesOf(const fs::path& file) {
    std::vector<std::string> includes;
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
        if (!line.starts_with("#include ")) continue;
        const auto first = line.find_first_of("\"<");
        includes.push_back(line.substr(first, line.find_first_of("\">", first + 1) - first + 1));
    }
    return includes;
}

TEST(Architecture, NoIncludeBreaksARule) {
    const fs::path root = QUILLON_SOURCE_DIR;
    int checked = 0;
    for (const char* folder : {"app", "bench", "engine", "game", "services", "tests", "tools"}) {
        if (!fs::exists(root / folder)) continue;
        for (const fs::path& path : fs::recursive_directory_iterator(root / folder)) {
            if (path.extension() != ".h" && path.extension() != ".cpp") continue;
            const std::string file = path.lexically_relative(root);
            for (const auto& include : IncludesOf(path)) {
                ++checked;
                if (const auto rule = BrokenRule(file, include)) {
                    ADD_FAILURE() << file << " includes " << include << ": " << *rule;
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no sources in " << root;
}

TEST(Architecture, EachRuleCatchesItsBreach) {
    const std::pair<const char*, const char*> breaches[] = {
        {"engine/ui/A.cpp", R"("game/Theme/Colors.h")"},
        {"engine/ui/A.cpp", "<game/Theme/Colors.h>"},
        {"services/ads/A.cpp", R"("app/Game.h")"},
        {"engine/core/A.h", R"("engine/scene/Node.h")"},
        {"engine/ui/A.h", R"("engine/motion/Tween.h")"},
        {"engine/ui/A.cpp", R"("tests/support/TempDir.h")"},
        {"engine/ui/A.cpp", R"("engine/ui/../shell/Engine.h")"},
        {"engine/ui/A.cpp", R"("A.h")"},
        {"game/Lobby/src/Feature/A.cpp", R"("game/Audio/src/Feature/B.h")"},
        {"game/Lobby/src/Infrastructure/A.h", R"("game/Lobby/src/Feature/B.h")"},
        {"game/Lobby/src/Feature/A.cpp", R"("game/Lobby/src/Feature/LobbyInstaller.h")"},
        {"engine/shell/Engine.cpp", "<SDL.h>"},
        {"bench/LobbyBench.cpp", "<SDL.h>"},
        {"engine/render/Texture.cpp", "<GLES3/gl3.h>"},
        {"services/ads/A.cpp", "<curl/curl.h>"},
        {"game/Lobby/tests/ATest.cpp", "<sqlite3.h>"},
        {"app/A.cpp", "<sodium.h>"},
        {"game/DebugPanel/src/Feature/A.cpp", "<imgui.h>"},
        {"engine/storage/Settings.h", "<nlohmann/json.hpp>"},
    };
    for (const auto& [file, include] : breaches) EXPECT_TRUE(BrokenRule(file, include)) << file << ' ' << include;
}

}  // namespace
}  // namespace quillon
