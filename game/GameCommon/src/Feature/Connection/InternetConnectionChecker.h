/*
 * Keeps the connection state that the poll and the callers' checks share. Initialize starts the
 * poll and returns without waiting for the first answer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/inject/Lifecycle.h"
#include "engine/net/IHttpClient.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

enum class InternetConnectionState { Connected = 0, Disconnected = 1 };

class InternetConnectionChecker final : public IInternetConnectionChecker, public IInitializable, public TaskOwner {
public:
    InternetConnectionChecker(std::shared_ptr<IHttpClient> http, const std::shared_ptr<ServiceAddresses>& addresses);

    void Initialize() override { PollAsync().Detach(); }

    Task<bool> CheckInternetConnectionAsync(CancellationToken token) override;
    Task<bool> CheckConnectionWithinSomePeriodAsync(CancellationToken token, int attempts,
                                                    Seconds secondsBeforeRetry) override;

private:
    Task<> PollAsync();
    void SetConnected(bool connected);

    std::shared_ptr<IHttpClient> http_;
    std::string pingUrl_;
    // Counts as connected before the first answer, so a first successful ping raises no event,
    // while a first failure raises one with false.
    InternetConnectionState lastInternetConnectionState_ = InternetConnectionState::Connected;
};

}  // namespace quillon
