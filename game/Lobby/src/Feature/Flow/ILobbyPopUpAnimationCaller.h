#pragma once

#include "engine/tasks/Task.h"

namespace quillon {

/// A step of the lobby's popup sequence, made for one pass.
class ILobbyPopUpAnimationCaller {
public:
    virtual ~ILobbyPopUpAnimationCaller() = default;

    /// Shows what it has to show, if anything, and ends when that is over. A step that fails or is cancelled ends
    /// the sequence, and the journey stays where it is.
    virtual Task<> TryShowPupUpAnimationAsync(CancellationToken token) = 0;
};

}  // namespace quillon
