#pragma once

#include <cstdio>
#include <memory>
#include <string>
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

    explicit Process(std::vector<std::string> command, const std::string& input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The next line of its output, without the line's end.
    std::string ReadLine();
    void Signal(int signal) const;
    Outcome Wait();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    File output_{nullptr, std::fclose};
    File errors_{std::tmpfile(), std::fclose};
    pid_t id_ = 0;
};

}  // namespace quillon
