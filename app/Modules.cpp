#include "app/Modules.h"

namespace quillon {

void InstallModules([[maybe_unused]] Container& container) {}

}  // namespace quillon
