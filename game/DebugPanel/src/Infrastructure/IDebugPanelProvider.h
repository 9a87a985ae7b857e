#pragma once

#include "engine/core/Event.h"

namespace quillon {

/// The testers' options panel.
class IDebugPanelProvider {
public:
    virtual ~IDebugPanelProvider() = default;

    /// A tester wants the open level won.
    Event<> OnCheatWin;

    virtual bool IsInitialized() const = 0;
    /// Switches the panel on, if the launch link asks for it.
    virtual void InitDebugPanel() = 0;
    /// The panel's share of dividers, in percent; 0 until it is on.
    virtual float DividerAmount() const = 0;
};

}  // namespace quillon
