/*
 * Turns a folder of recipes into WAV files, one for each name in effects.json and music.json. The
 * instruments are read first, since both files draw on them. An error in reading a file or making
 * a sound gains the file's path, and for a sound its name, on the way up to `main`, which prints
 * it and returns 1, so the first failure ends the run.
 */
#include <cstdio>
#include <fstream>

#include "engine/json/Json.h"
#include "engine/storage/DiskFileSystem.h"
#include "tools/sounds/src/Synthesiser.h"
#include "tools/sounds/src/Wav.h"

namespace quillon {
namespace {

template <class T>
T Read(const Path& file) {
    try {
        const auto text = DiskFileSystem().Read(file);
        if (!text) throw std::runtime_error("there is no such file");
        return FromJson<T>(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void BuildSounds(const Path& recipes, const Path& output) {
    const auto instruments = Read<Instruments>(recipes / "instruments.json");
    std::filesystem::create_directories(output);
    for (const Path& file : {recipes / "effects.json", recipes / "music.json"}) {
        for (const auto& [name, recipe] : Read<std::map<std::string, Recipe>>(file)) {
            try {
                std::ofstream wav(output / (name + ".wav"), std::ios::binary);
                wav << EncodeWav(Synthesise(recipe, instruments), recipe.rate);
                // A stream keeps a failed open or write in its state without throwing, and
                // buffered bytes may fail as late as the flush.
                if (!wav.flush()) throw std::runtime_error("cannot write to " + output.string());
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), name, error.what()));
            }
        }
    }
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: quillon-sounds RECIPES_FOLDER OUTPUT_FOLDER");
        quillon::BuildSounds(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
