#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

/// The log, usable from any thread. Warnings and errors go to stderr; the rest only when verbose.
namespace quillon::log {

enum class Level { Info, Warning, Error };

void SetVerbose(bool verbose);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The message of an exception, by default the one being handled.
std::string Describe(const std::exception_ptr& error = std::current_exception());

/// Logs an exception as an error, with its type. A cancellation is no failure and logs nothing.
void Exception(const std::exception_ptr& error = std::current_exception());

/// Runs `action`, and logs what it throws.
template <class Action>
void Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Exception();
    }
}

/// Keeps a copy of every line of at least the given level for as long as it lives.
class Capture {
public:
    explicit Capture(Level least = Level::Error);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// The lines since the last call.
    std::vector<std::string> Take();

private:
    friend void Write(Level level, std::string_view line);

    Level least_;
    std::vector<std::string> lines_;
};

}  // namespace quillon::log
