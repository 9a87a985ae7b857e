#pragma once

#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

namespace quillon {

class INavigation;
class IUnbiasedTime;

/// Tells the player in the lobby, once, that the trusted clock has stayed out of reach.
class LobbyErrorSyncModel : public TaskOwner {
public:
    static constexpr std::chrono::milliseconds DelayInMilliseconds{5000};

    LobbyErrorSyncModel(std::shared_ptr<INavigation> navigation, std::shared_ptr<IUnbiasedTime> unbiasedTime)
        : navigation_(std::move(navigation)), unbiasedTime_(std::move(unbiasedTime)) {}

    void StartConnectionTracking();
    void StopConnectionTracking();

    bool CanShowErrorPopup() const { return canShowError_; }
    /// Allowing it while the clock is out of reach starts the wait anew.
    void SetCanShowErrorPopup(bool canShow);

private:
    void OnSyncStatusUpdated(bool isConnectionExists);
    void ReCheckConnection();
    void DisposeCancellationToken();
    Task<> CheckConnectionAsync(CancellationToken token);

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    /// The check that is pending, or the last since the clock was lost.
    std::optional<CancellationSource> check_;
    bool isConnectionExists_ = true;
    bool canShowError_ = false;
    Subscription tracking_;
};

}  // namespace quillon
