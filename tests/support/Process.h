#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace quillon {

/// A child process, which ends with this object or with the test program.
class Process {
public:
    struct Outcome {
        /// The exit status, or less than zero when a signal killed it.
        int status;
        std::string output;
        std::string errors;
    };

    /// Asks for an input that stays open for `WriteLine`, rather than one given whole at the start.
    struct OpenInput {};

    explicit Process(std::vector<std::string> command, const std::string& input = {});
    Process(std::vector<std::string> command, OpenInput);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The next line of its output, without the line's end.
    std::string ReadLine();
    /// The same, or nothing if no whole line has come within `timeout`. Throws once its output has ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    /// Throws if the child no longer reads. Only with `OpenInput`.
    void WriteLine(std::string_view line);
    void Signal(int signal) const;
    /// Ends the input, reads the rest of the output, and waits for the child's end.
    Outcome Wait();
    pid_t Id() const { return id_; }

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    void Start(std::vector<std::string> command, int input);
    /// Reads what is there, waiting up to `timeout`; false at the end of the output.
    bool ReadMore(std::chrono::milliseconds timeout);
    std::optional<std::string> TakeLine();

    int output_ = -1;
    int input_ = -1;
    std::string read_;
    File errors_{std::tmpfile(), std::fclose};
    pid_t id_ = 0;
};

}  // namespace quillon
