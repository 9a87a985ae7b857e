/*
 * Asks the application for 60 frames per second at start-up.
 */
#pragma once

#include "engine/shell/IApplication.h"

namespace quillon::GameInitialsHelpers {

inline void Init(IApplication& application) {
    application.SetTargetFrameRate(60);
}

}  // namespace quillon::GameInitialsHelpers
