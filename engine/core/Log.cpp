/*
 * Sends each line to a stderr console and to the captures alive at that moment, which share one
 * static object. The console and each capture filter by their own level, so a capture can keep a
 * line that the console leaves out. One mutex guards both the list of captures and the lines
 * inside them.
 */
#include "engine/core/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/OperationCancelled.h"
#include "engine/core/TypeName.h"

namespace quillon::log {
namespace {

struct Sinks {
    Sinks() {
        console.set_pattern("%^%l%$: %v");
        console.set_level(spdlog::level::warn);
    }

    // The sink does its own locking, so the console needs no hold on capturesMutex.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex capturesMutex;
    std::vector<Capture*> captures;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void SetVerbose(bool verbose) {
    TheSinks().console.set_level(ConsoleLevel(verbose ? Level::Info : Level::Warning));
}

void Write(Level level, std::string_view line) {
    auto& sinks = TheSinks();
    sinks.console.log(ConsoleLevel(level), line);
    const std::scoped_lock lock(sinks.capturesMutex);
    for (Capture* capture : sinks.captures) {
        if (level >= capture->least_) capture->lines_.emplace_back(line);
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
        return "no error";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void Exception(const std::exception_ptr& error) {
    try {
        // A null pointer logs nothing. OperationCancelled must be caught before std::exception,
        // its base, or cancellations would be logged as errors.
        if (error) std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& exception) {
        Error("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        Error("{}", Describe());
    }
}

Capture::Capture(Level least) : least_(least) {
    const std::scoped_lock lock(TheSinks().capturesMutex);
    TheSinks().captures.push_back(this);
}

Capture::~Capture() {
    // Waits for a Write in progress, which may be adding to this capture's lines, and leaves the
    // list before they are destroyed.
    const std::scoped_lock lock(TheSinks().capturesMutex);
    std::erase(TheSinks().captures, this);
}

std::vector<std::string> Capture::Take() {
    const std::scoped_lock lock(TheSinks().capturesMutex);
    return std::exchange(lines_, {});
}

}  // namespace quillon::log
