#pragma once

#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"

namespace quillon {

/// A panel that never comes on.
class IdleDebugPanelProvider final : public IDebugPanelProvider {
public:
    bool IsInitialized() const override { return false; }
    void InitDebugPanel() override {}
    float DividerAmount() const override { return 0; }
};

}  // namespace quillon
