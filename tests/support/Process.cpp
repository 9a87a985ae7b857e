#include "tests/support/Process.h"

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon {
namespace {

std::string ReadUntil(std::FILE* file, int end) {
    std::string text;
    for (int c = std::fgetc(file); c != end && c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

void Check(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Process::Process(std::vector<std::string> command, const std::string& input) {
    const File inputFile(std::tmpfile(), std::fclose);
    Check(inputFile && errors_, "tmpfile");
    std::fwrite(input.data(), 1, input.size(), inputFile.get());
    Check(std::fseek(inputFile.get(), 0, SEEK_SET) == 0, "fseek");

    std::array<int, 2> pipe{};
    Check(pipe2(pipe.data(), O_CLOEXEC) == 0, "pipe");
    output_.reset(fdopen(pipe[0], "r"));

    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    Check(id_ >= 0, "fork");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A test that runs in the background inherits an ignored SIGINT.
        std::signal(SIGINT, SIG_DFL);
        dup2(fileno(inputFile.get()), STDIN_FILENO);
        dup2(pipe[1], STDOUT_FILENO);
        dup2(fileno(errors_.get()), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(pipe[1]);
}

Process::~Process() {
    if (id_ == 0) return;
    Signal(SIGTERM);
    waitpid(id_, nullptr, 0);
}

std::string Process::ReadLine() {
    return ReadUntil(output_.get(), '\n');
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

Process::Outcome Process::Wait() {
    std::string output = ReadUntil(output_.get(), EOF);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    Check(std::fseek(errors_.get(), 0, SEEK_SET) == 0, "fseek");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), std::move(output),
            ReadUntil(errors_.get(), EOF)};
}

}  // namespace quillon
