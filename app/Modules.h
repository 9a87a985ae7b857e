#pragma once

#include "engine/inject/Container.h"

namespace quillon {

/// Installs every module of the game into the application-wide container, in order.
void InstallModules(Container& container);

}  // namespace quillon
