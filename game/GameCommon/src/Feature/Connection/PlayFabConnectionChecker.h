/*
 * Finds out in two steps whether the backend can be reached: first the internet check, then a
 * request for the server's time, whose value is dropped. The second step runs only if the first
 * succeeds.
 */
#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/UserProfile/src/Infrastructure/Backend/IPlayFabConnectionChecker.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

class PlayFabConnectionChecker final : public IPlayFabConnectionChecker, public TaskOwner {
public:
    PlayFabConnectionChecker(std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker,
                             std::shared_ptr<IBackendClient> backend)
        : internetConnectionChecker_(std::move(internetConnectionChecker)), backend_(std::move(backend)) {}

    Task<bool> PingPlayFabWithServerTime() override {
        if (!co_await internetConnectionChecker_->CheckInternetConnectionAsync({})) co_return false;
        try {
            co_await backend_->GetServerTimeAsync();
            co_return true;
        } catch (const BackendError&) {
            // Only a BackendError becomes false; other exceptions reach whoever awaits the task.
            co_return false;
        }
    }

private:
    std::shared_ptr<IInternetConnectionChecker> internetConnectionChecker_;
    std::shared_ptr<IBackendClient> backend_;
};

}  // namespace quillon
