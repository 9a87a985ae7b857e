#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// Runs the built programs, away from the user's own folders and display.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static std::string Program(const std::string& name) {
        return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    }

    TempDir home;
};

}  // namespace quillon
