#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// The screens of a mediation service that shows the game's own ads. The game provides them. A full-screen card
/// keeps the pointer and the back key for itself while it is up.
class IAdCards {
public:
    virtual ~IAdCards() = default;

    /// Along the top of the screen, clear of every control.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Ends when the player has closed it, which they may do at once.
    virtual Task<> ShowInterstitialAsync() = 0;
    /// Plays for `length` and then leaves by itself, calling `onWatched` just before. Ends once it has left, also
    /// when the player closed it early, in which case `onWatched` is not called.
    virtual Task<> ShowRewardedAsync(Seconds length, std::function<void()> onWatched) = 0;
    /// A plain page of these lines. Ends when the player has closed it.
    virtual Task<> ShowDebuggerAsync(std::vector<std::string> lines) = 0;
};

}  // namespace quillon
