/*
 * Signs the device in to the backend and keeps the result for the rest of the game. The
 * constructor settles the title and custom id once, and Initialize starts one detached loop that
 * repeats after each BackendError until a sign-in succeeds. LoginSuccess then stores the result,
 * reports it to analytics and raises OnLoginSuccess, while FailHandler counts and logs each
 * failure. GetUserDataAsync has its own retry loop, which waits on a popup instead of a timer.
 */
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfParameters.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

constexpr auto EnvironmentKey = "environment";
constexpr auto LoginIdKey = "LoginId";
constexpr auto LoginRetryTime = 2s;
// Does not end the retries: Login never reads it. It only sets how many failures it takes before
// OnLoginFailed is raised, so the first three are just logged.
constexpr int MaxLoginAttempts = 4;

/// Enough of a long id to tell it from another, and nothing of a short one.
std::string Masked(const std::string& customId) {
    constexpr std::size_t Shown = 4;
    // An id of 16 characters shows its first 4 before the asterisks; one of 15 shows asterisks
    // alone.
    return customId.substr(0, customId.size() >= 4 * Shown ? Shown : 0) + "****";
}

/// The launch link's ids are used unless the backend would refuse them and the sign-in would be retried for ever.
std::optional<std::string> ChooseTitleId(IDebugMode& debugMode) {
    auto value = debugMode.GetDebugModeArgument(EnvironmentKey);
    // A missing argument passes through as no value, without a log line, and the constructor then
    // takes the configured title.
    if (!value || IsBackendName(*value)) return value;
    LogIgnoredArgument(EnvironmentKey, *value, fmt::format("a title id of 1 to {} bytes", LongestBackendName),
                       "the production title is used instead");
    return std::nullopt;
}

std::string ChooseCustomId(IDebugMode& debugMode, std::string deviceId) {
    std::string value = debugMode.GetDebugModeArgument(LoginIdKey).value_or("");
    if (value.empty()) return deviceId;
    if (IsBackendName(value)) return value;
    // The log shows no more of a sign-in id than of the device's.
    LogIgnoredArgument(LoginIdKey, Masked(value), fmt::format("an id of up to {} bytes", LongestBackendName),
                       "the device's id is used instead");
    return deviceId;
}

}  // namespace

// Members are initialised in the order of their declaration, so debugMode_ must stay declared
// above titleId_ and customId_. Both read the member, as the parameter has been moved from by
// then.
PlayFabAuthModule::PlayFabAuthModule(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IDebugMode> debugMode,
                                     std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                                     std::shared_ptr<INavigation> navigation,
                                     std::shared_ptr<ISessionModel> sessionModel,
                                     std::shared_ptr<IBackendClient> backend,
                                     const std::shared_ptr<ServiceAddresses>& addresses,
                                     const std::shared_ptr<DataFolder>& dataFolder)
    : debugMode_(std::move(debugMode)),
      analytics_(std::move(analytics)),
      appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
      navigation_(std::move(navigation)),
      sessionModel_(std::move(sessionModel)),
      backend_(std::move(backend)),
      titleId_(ChooseTitleId(*debugMode_).value_or(addresses->backendTitleId)),
      customId_(ChooseCustomId(*debugMode_, dataFolder->DeviceId())) {}

void PlayFabAuthModule::Initialize() {
    // The flag stays set through every retry and pause, since only LoginSuccess clears it, so a
    // second call cannot start a second loop.
    if (IsAuthorized() || authProcessing_) return;
    // Set before Login is called: if the sign-in finished within that call, setting it afterwards
    // would undo the reset in LoginSuccess.
    authProcessing_ = true;
    Login().Detach();
}

std::optional<std::string> PlayFabAuthModule::UserId() const {
    return loginStatus_ ? std::optional(loginStatus_->playerId) : std::nullopt;
}

std::optional<std::string> PlayFabAuthModule::RequestedUserId() const {
    return loginStatus_ ? std::optional(loginStatus_->request.customId) : std::nullopt;
}

const LoginResult& PlayFabAuthModule::RequireLogin() const {
    if (!loginStatus_) throw std::logic_error("The player has not signed in yet");
    // The reference points into this module's own state, so it must not outlive the module.
    return *loginStatus_;
}

Task<> PlayFabAuthModule::Login() {
    while (true) {
        try {
            LoginSuccess(
                co_await backend_->LoginAsync({.titleId = titleId_, .customId = customId_, .createAccount = true}));
            co_return;
        } catch (const BackendError& error) {
            FailHandler(error);
        }
        // The pause stands after the handler because C++ does not allow co_await inside a catch
        // block.
        co_await Delay(LoginRetryTime);
    }
}

void PlayFabAuthModule::LoginSuccess(const LoginResult& result) {
    // The state is updated before anything is reported, so subscribers to OnLoginSuccess can
    // already call RequireLogin or UserId.
    loginStatus_ = result;
    authProcessing_ = false;

    analytics_->SendEvent(AnalyticEventNames::AppLaunchLoginSuccessful, AnalyticParametersNames::LoadingTime,
                          sessionModel_->TimeSinceStartup());
    analytics_->SetUserId(result.playerId);
    appsFlyerAnalytics_->SetUserId(result.playerId);
    // Registration is reported only when this sign-in created the account, and after the user id
    // has been set; a returning player sends no such event.
    if (result.newlyCreated) {
        appsFlyerAnalytics_->SendEvent(AnalyticAfNames::CompleteRegistration,
                                       {{AnalyticAfParameters::CustomerUserId, result.playerId},
                                        {AnalyticAfParameters::RegistrationMethod, "PlayFab"}});
    }
    OnLoginSuccess.Raise();
    log::Info("Login success!\nRequestedId: {} \nUserId: {}", Masked(result.request.customId), result.playerId);
}

void PlayFabAuthModule::FailHandler(const BackendError& error) {
    // The count goes up inside this log argument, so removing the line would also keep
    // OnLoginFailed from ever being raised.
    log::Error("Number of login attempts: {}", ++loginAttempts_);
    log::Error("Login error: {}", error.what());
    log::Error("Will retry auth in {0} seconds", LoginRetryTime.count());
    if (loginAttempts_ < MaxLoginAttempts) return;
    log::Error("Error: Maximum login attempts reached ({}).", loginAttempts_);
    // An exception that escaped from here would leave the catch block in Login and end the
    // retries, so the subscribers are called through log::Guard.
    log::Guard([&] { OnLoginFailed.Raise(error); });
}

Task<std::optional<BackendData>> PlayFabAuthModule::GetUserDataAsync(CancellationToken token) {
    // Cancellation is checked only between attempts: a request that succeeds after the token was
    // cancelled still returns its data.
    while (!token.IsCancelled()) {
        try {
            // The id is read anew on each pass, so a sign-in that completes while the popup is
            // open counts for the next request.
            co_return co_await backend_->GetUserDataAsync(UserId().value_or(""));
        } catch (const BackendError& error) {
            log::Info("The player's data could not be fetched: {}", error.what());
        }
        // The next attempt waits until the popup is closed, which keeps the loop from hammering
        // the backend.
        co_await navigation_->NavigateAndWaitForClose(NavigationRoutes::ConnectionErrorPopup,
                                                      {.popupLayer = PopupLayer::Top});
    }
    co_return std::nullopt;
}

}  // namespace quillon
