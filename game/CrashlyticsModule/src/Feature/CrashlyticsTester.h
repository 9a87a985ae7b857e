#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// The place for a deliberate crash while the reporter is being tried out. As shipped, it does nothing.
class CrashlyticsTester final : public Component {};

}  // namespace quillon
