/*
 * Hands a text to the engine's log at Info level.
 */
#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace quillon {

struct DevLogger {
    static void Log(std::string_view text) { log::Write(log::Level::Info, text); }
};

}  // namespace quillon
