#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/DataFolder.h"
#include "engine/tasks/Task.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendTypes.h"
#include "services/backend/IBackendClient.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

/// Signs the device in to the backend, and tries again until that has worked.
class PlayFabAuthModule final : public TaskOwner {
public:
    PlayFabAuthModule(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IDebugMode> debugMode,
                      std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics, std::shared_ptr<INavigation> navigation,
                      std::shared_ptr<ISessionModel> sessionModel, std::shared_ptr<IBackendClient> backend,
                      const std::shared_ptr<ServiceAddresses>& addresses,
                      const std::shared_ptr<DataFolder>& dataFolder);

    /// With the fourth failed attempt and every later one.
    Event<BackendError> OnLoginFailed;
    Event<> OnLoginSuccess;

    /// Starts the sign-in, unless it is under way or done.
    void Initialize();

    bool IsAuthorized() const { return loginStatus_ && !loginStatus_->playerId.empty(); }
    std::optional<std::string> UserId() const;
    /// The custom id that opened the account: never log it.
    std::optional<std::string> RequestedUserId() const;
    const std::optional<LoginResult>& LoginStatus() const { return loginStatus_; }
    /// Throws before the sign-in.
    const LoginResult& RequireLogin() const;

    /// Asks again behind the connection error popup until the backend answers. Nothing only when cancelled.
    Task<std::optional<BackendData>> GetUserDataAsync(CancellationToken token);

private:
    Task<> Login();
    void LoginSuccess(const LoginResult& result);
    void FailHandler(const BackendError& error);

    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<IBackendClient> backend_;
    /// The launch link's, else the settings'.
    std::string titleId_;
    /// The launch link's "LoginId", else the device's.
    std::string customId_;
    bool authProcessing_ = false;
    int loginAttempts_ = 0;
    std::optional<LoginResult> loginStatus_;
};

}  // namespace quillon
