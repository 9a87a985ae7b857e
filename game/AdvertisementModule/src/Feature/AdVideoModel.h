#pragma once

#include <memory>

#include "engine/tasks/CompletionSource.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

/// Keeps the ad-loading popup open while an ad that the player asked for loads. The popup cancels the source when
/// the player gives up.
class AdVideoModel : public TaskOwner {
public:
    explicit AdVideoModel(std::shared_ptr<INavigation> navigation) : navigation_(std::move(navigation)) {}

    /// Ends once the popup is open.
    Task<> ShowPopupAsync(CompletionSource<bool> completionSource);
    void OnAdLoadingStarts(CompletionSource<bool> completionSource) { ShowPopupAsync(completionSource).Detach(); }

private:
    std::shared_ptr<INavigation> navigation_;
};

}  // namespace quillon
