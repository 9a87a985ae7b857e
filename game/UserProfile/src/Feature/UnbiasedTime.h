#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/net/IHttpClient.h"
#include "engine/tasks/Task.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

/// Takes the time from a web server's Date header, anew whenever the game regains the focus.
class UnbiasedTime final : public IUnbiasedTime, public TaskOwner {
public:
    UnbiasedTime(const std::shared_ptr<IAppLifecycleEventsProvider>& eventsProvider, std::shared_ptr<IClock> clock,
                 std::shared_ptr<IHttpClient> http, const std::shared_ptr<ServiceAddresses>& addresses);

    UtcTime UtcNow() override;
    bool Inited() const override { return inited_; }
    LocalTime LocalNow() override;
    void Sync() override { SyncAsync().Detach(); }

private:
    Task<> SyncAsync();
    Task<std::optional<UtcTime>> GetCurrentTime();

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IHttpClient> http_;
    std::string timeSource_;
    bool inited_ = false;
    bool serverHasAnswered_ = false;
    /// From the device's local reading to the true UTC.
    UtcTime::duration delta_{};
    /// From the true UTC to local time.
    std::chrono::seconds localTimeDelta_{};
    Subscription focus_;
};

}  // namespace quillon
