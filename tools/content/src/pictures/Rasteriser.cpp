/*
 * Draws SVGs by running rsvg-convert, and caches each result under a name that contains a hash of
 * the width, style and SVG. Draw marks that name as used, answers from the folder if it can, and
 * otherwise lets Convert run the program on scratch files named after the request. DropUnused
 * removes every file that no Draw call has marked, scratch files included. It reads `used_`
 * without the lock, so it has to wait until all Draw calls have returned.
 */
#include "tools/content/src/pictures/Rasteriser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/crypto/Crypto.h"
#include "tools/content/src/FileSet.h"
#include "tools/content/src/sources/SourceError.h"

namespace quillon {
namespace {

/// Runs a program, with no shell in between, and tells whether it succeeded.
bool Run(std::vector<std::string> command, const std::filesystem::path& errorLog) {
    // One element more than there are words: it stays null, which ends the list for posix_spawnp.
    // The others point into `command`, which outlives the call.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Can't run " + command[0]);

    int status = 0;
    // The exit code means something only after a normal exit, so a child that a signal has killed
    // counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Rasteriser::Rasteriser(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder)) {
    std::filesystem::create_directories(folder_);
}

Drawing Rasteriser::Draw(const Request& request) {
    const std::string inputs = fmt::format("{}\n{}\n{}", request.width, request.style, request.svg);
    const std::string fileName = fmt::format("{}_{}.png", request.name, Checksum(inputs).substr(0, 16));
    const std::filesystem::path file = folder_ / fileName;
    {
        // The lock covers the set alone, so that slow conversions can run side by side.
        const std::scoped_lock lock(mutex_);
        used_.insert(file);
    }
    std::optional<std::string> png = ReadIfPresent(file);
    if (!png) {
        png = Convert(request);
        WriteIfChanged(file, *png);
        ++drawnCount_;
    }
    return {std::move(*png), fileName};
}

std::string Rasteriser::Convert(const Request& request) const {
    // Request names differ within a run, so parallel conversions don't share scratch files. The
    // program writes its PNG here too, and Draw stores it under the cache name only after success,
    // so a failed run is never taken for a finished drawing.
    const auto scratch = [&](std::string_view type) { return (folder_ / request.name).concat(type).string(); };
    WriteIfChanged(scratch(".svg"), request.svg);
    WriteIfChanged(scratch(".css"), request.style);
    if (!Run({"rsvg-convert", "--keep-aspect-ratio", "--width", std::to_string(request.width), "--stylesheet",
              scratch(".css"), "--output", scratch(".png"), scratch(".svg")},
             scratch(".log"))) {
        throw SourceError(request.file, "can't be drawn: " + ReadIfPresent(scratch(".log")).value_or(""));
    }
    return ReadIfPresent(scratch(".png")).value();
}

void Rasteriser::DropUnused() {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (!used_.contains(entry.path())) std::filesystem::remove(entry.path());
    }
}

}  // namespace quillon
