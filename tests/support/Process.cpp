/*
 * Runs a program as a child and talks to it through its standard streams. Input comes from a
 * temporary file or an open pipe, output returns through a pipe, and errors collect in a temporary
 * file. Both constructors prepare the input and leave the fork to `Start`. `ReadMore` gathers
 * output in `read_`, from which `TakeLine` cuts whole lines; `Wait` returns what is left there.
 */
#include "tests/support/Process.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon {
namespace {

std::string ReadAll(std::FILE* file) {
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

void Check(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

// Close-on-exec keeps these ends out of the new program, which sees just the copies that `dup2`
// makes. Otherwise it would hold the writing end of its own input and never see that input end.
std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    Check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
    return ends;
}

}  // namespace

Process::Process(std::vector<std::string> command, const std::string& input) {
    const File inputFile(std::tmpfile(), std::fclose);
    Check(inputFile && errors_, "tmpfile");
    std::fwrite(input.data(), 1, input.size(), inputFile.get());
    // The child shares this file's offset, so without the rewind it would start reading at the
    // end.
    Check(std::fseek(inputFile.get(), 0, SEEK_SET) == 0, "fseek");
    Start(std::move(command), fileno(inputFile.get()));
}

Process::Process(std::vector<std::string> command, OpenInput) {
    Check(static_cast<bool>(errors_), "tmpfile");
    // A child that has gone must show as a failed write, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    const auto [reading, writing] = Pipe();
    input_ = writing;
    Start(std::move(command), reading);
    // With this copy left open, writing to a child that has gone would fill the pipe rather than
    // fail.
    close(reading);
}

void Process::Start(std::vector<std::string> command, int input) {
    const auto [reading, writing] = Pipe();
    output_ = reading;

    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    Check(id_ >= 0, "fork");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A test that runs in the background inherits an ignored SIGINT.
        std::signal(SIGINT, SIG_DFL);
        // Ignored signals stay ignored across `execvp`, and the `OpenInput` constructor ignores
        // this one.
        std::signal(SIGPIPE, SIG_DFL);
        dup2(input, STDIN_FILENO);
        dup2(writing, STDOUT_FILENO);
        dup2(fileno(errors_.get()), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While this process held a writing end, `ReadMore` would never see the output end.
    close(writing);
}

Process::~Process() {
    if (input_ >= 0) close(input_);
    if (id_ != 0) {
        Signal(SIGTERM);
        waitpid(id_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
}

std::optional<std::string> Process::TakeLine() {
    const auto end = read_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = read_.substr(0, end);
    read_.erase(0, end + 1);
    return line;
}

// True also follows a timeout or an interrupted call, so callers have to loop. A timeout of -1
// waits without limit.
bool Process::ReadMore(std::chrono::milliseconds timeout) {
    pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
    const int ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
    Check(ready >= 0 || errno == EINTR, "poll");
    if (ready <= 0) return true;
    std::array<char, 1 << 16> buffer{};
    const ssize_t count = read(output_, buffer.data(), buffer.size());
    Check(count >= 0 || errno == EINTR, "read");
    if (count > 0) read_.append(buffer.data(), static_cast<std::size_t>(count));
    return count != 0;
}

std::string Process::ReadLine() {
    for (;;) {
        if (auto line = TakeLine()) return *std::move(line);
        // At the end of the output, an unfinished last line is returned as it is, or an empty
        // string if nothing is left.
        if (!ReadMore(std::chrono::milliseconds(-1))) return std::exchange(read_, {});
    }
}

std::optional<std::string> Process::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto line = TakeLine()) return line;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        if (!ReadMore(left)) throw std::runtime_error("The child's output has ended");
    }
}

void Process::WriteLine(std::string_view line) {
    std::string text(line);
    text += '\n';
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t count = write(input_, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) continue;
        Check(count > 0, "write to the child");
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Process::Signal(int signal) const {
    // After `Wait` the id is 0, and `kill` with 0 would signal the test program's own process
    // group.
    if (id_ != 0) kill(id_, signal);
}

Process::Outcome Process::Wait() {
    if (input_ >= 0) close(std::exchange(input_, -1));
    // Draining comes before `waitpid`, since a child blocked on a full pipe could not exit.
    while (ReadMore(std::chrono::milliseconds(-1))) {
    }
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    Check(std::fseek(errors_.get(), 0, SEEK_SET) == 0, "fseek");
    // Exit status 3 gives 3; death by SIGTERM, signal 15, gives -15.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), std::exchange(read_, {}),
            ReadAll(errors_.get())};
}

}  // namespace quillon
