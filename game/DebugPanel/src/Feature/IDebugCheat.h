#pragma once

namespace quillon {

/// A group of entries of the options panel.
class IDebugCheat {
public:
    virtual ~IDebugCheat() = default;

    /// Adds the group's entries to the console, and does nothing else.
    virtual void Initialize() = 0;
};

}  // namespace quillon
