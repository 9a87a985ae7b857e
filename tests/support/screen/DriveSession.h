#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Process.h"

namespace quillon {

class Driver;

/// A conversation with the whole game in the driver's command lines, as `quillon-drive` holds it: each line is
/// answered by one line of JSON. Link `test_screen`.
class DriveSession {
public:
    virtual ~DriveSession() = default;

    /// The reply to one command line. Throws if none comes.
    virtual std::string Send(std::string_view line) = 0;
    /// The resident memory of the process that runs the game, in bytes.
    virtual std::int64_t ResidentBytes() const = 0;
};

/// The driver of this process, through the same command handling as `quillon-drive`.
class InProcessSession final : public DriveSession {
public:
    explicit InProcessSession(Driver& driver) : driver_(driver) {}

    std::string Send(std::string_view line) override;
    std::int64_t ResidentBytes() const override;

private:
    Driver& driver_;
};

/// A `quillon-drive` child, spoken to over pipes line by line. A reply that does not come within `patience`, and
/// the child's end, are errors that name the command; the child may be killed meanwhile through `GetProcess`.
class ChildSession final : public DriveSession {
public:
    /// `arguments` follow the program's name.
    explicit ChildSession(const std::vector<std::string>& arguments,
                          std::chrono::milliseconds patience = std::chrono::seconds(60),
                          const std::filesystem::path& program = DriveProgram());

    std::string Send(std::string_view line) override;
    std::int64_t ResidentBytes() const override;

    Process& GetProcess() { return process_; }
    /// Ends the input, as a closed terminal would, and waits for the game to quit in order.
    Process::Outcome Finish() { return process_.Wait(); }

    /// `QUILLON_DRIVE` if it is set, so that a long run can use a faster build; else the one beside the test program.
    static std::filesystem::path DriveProgram();

private:
    Process process_;
    std::chrono::milliseconds patience_;
};

/// From /proc/<process>/statm.
std::int64_t ResidentBytesOf(const std::string& process);

}  // namespace quillon
