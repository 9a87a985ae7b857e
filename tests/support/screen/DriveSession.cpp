/*
 * Carries driver commands either straight into this process's driver or over pipes to a child, and
 * reads from /proc how much memory the playing process holds. A child's broken pipe and its
 * silence are told apart: the first waits for the exit status and error output, the second throws
 * once patience runs out.
 */
#include "tests/support/screen/DriveSession.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "app/driver/Commands.h"

namespace quillon {

std::string InProcessSession::Send(std::string_view line) {
    return AnswerCommand(driver_, line);
}

std::int64_t InProcessSession::ResidentBytes() const {
    return ResidentBytesOf("self");
}

ChildSession::ChildSession(const std::vector<std::string>& arguments, std::chrono::milliseconds patience,
                           const std::filesystem::path& program)
    : process_(
          [&] {
              std::vector<std::string> command{program};
              command.insert(command.end(), arguments.begin(), arguments.end());
              return command;
          }(),
          Process::OpenInput{}),
      patience_(patience) {}

std::string ChildSession::Send(std::string_view line) {
    const auto ended = [&](const std::exception& failure) {
        // Waiting first collects the status and the error text, which say more than the broken
        // pipe does.
        const Process::Outcome outcome = process_.Wait();
        return std::runtime_error(fmt::format("The game ended with status {} before it answered \"{}\" ({}): {}",
                                              outcome.status, line, failure.what(), outcome.errors));
    };
    try {
        process_.WriteLine(line);
        // An empty result means that the time ran out, and leads to the throw at the end.
        if (auto reply = process_.ReadLine(patience_)) return *std::move(reply);
    } catch (const std::exception& failure) {
        throw ended(failure);
    }
    throw std::runtime_error(fmt::format("The game gave no answer to \"{}\" within {} ms", line, patience_.count()));
}

std::int64_t ChildSession::ResidentBytes() const {
    return ResidentBytesOf(std::to_string(process_.Id()));
}

std::filesystem::path ChildSession::DriveProgram() {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("QUILLON_DRIVE"); chosen && *chosen) return chosen;
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillon-drive");
}

std::int64_t ResidentBytesOf(const std::string& process) {
    std::ifstream statm("/proc/" + process + "/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident)) throw std::runtime_error("No memory figures for process " + process);
    // The kernel counts in pages: 1000 pages of 4096 bytes are 4096000 bytes.
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace quillon
