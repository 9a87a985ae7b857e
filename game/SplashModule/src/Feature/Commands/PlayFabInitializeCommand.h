#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "services/backend/BackendError.h"

namespace quillon {

/// Waits for the sign-in, however long that takes. At the first failure that it hears of, it tells a player who is
/// offline so.
class PlayFabInitializeCommand final : public ICommand {
public:
    PlayFabInitializeCommand(std::shared_ptr<PlayFabAuthModule> authModule, std::shared_ptr<INavigation> navigation,
                             std::shared_ptr<IInternetConnectionChecker> connectionChecker)
        : authModule_(std::move(authModule)),
          navigation_(std::move(navigation)),
          connectionChecker_(std::move(connectionChecker)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    Task<> HandleAuthFailedAsync(BackendError error, CancellationToken token);

    std::shared_ptr<PlayFabAuthModule> authModule_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IInternetConnectionChecker> connectionChecker_;
    Subscription loginFailed_;
};

}  // namespace quillon
