/*
 * Runs the consent flow from start to end: it retries until the platform is ready, asks the player
 * if needed and hands the consents to the consent service. Both the stored and the freshly given
 * answers end in OnConsentResponseReceived. One cancellation token runs through the flow and is
 * checked after the waits, before their results are used.
 */
#include "game/GDPR/src/Feature/ConsentProvider.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

constexpr auto Prefix = "[Consent] ";

}  // namespace

ConsentProvider::ConsentProvider(std::shared_ptr<IInternetConnectionChecker> connectionChecker,
                                 std::shared_ptr<INavigation> navigation, std::shared_ptr<IDebugMode> debugMode,
                                 std::shared_ptr<IConsentService> consentService,
                                 std::shared_ptr<IConsentPlatform> platform, std::shared_ptr<IPreferences> preferences,
                                 std::shared_ptr<IApplication> application)
    : connectionChecker_(std::move(connectionChecker)),
      navigation_(std::move(navigation)),
      debugMode_(std::move(debugMode)),
      consentService_(std::move(consentService)),
      platform_(std::move(platform)),
      preferences_(std::move(preferences)),
      application_(std::move(application)) {
    // Runs in the constructor's body, when all members, the cancellation source included, are
    // already built.
    InitializeAsync().Detach();
}

void ConsentProvider::Dispose() {
    log::Info("[QN] Dispose");
    cancellation_.Cancel();
}

Task<> ConsentProvider::InitializeAsync() {
    const CancellationToken token = cancellation_.Token();
    const ConsentReadyStatus status = co_await InitializeAsync(token);
    if (status.shouldCollectConsent) {
        co_await CheckConsentAsync(token);
    } else {
        OnConsentResponseReceived(status.consents);
    }
}

Task<ConsentReadyStatus> ConsentProvider::InitializeAsync(CancellationToken token) {
    while (true) {
        auto status = co_await InitializeServiceAsync();
        // The try takes no token and catches every exception, so a Dispose during it takes effect
        // here, before its status is used.
        token.ThrowIfCancelled();
        if (status) co_return std::move(*status);
        // Reached only after a failed try. The connection check then runs, and the next try
        // follows whatever it found.
        co_await CheckInternetConnectionAsync(token);
    }
}

Task<std::optional<ConsentReadyStatus>> ConsentProvider::InitializeServiceAsync() {
    try {
        // Set before each try. It stands inside the try block, so an exception here also counts as
        // a failed try.
        platform_->SetDebugMode(debugMode_->SometimeWasStartedFromDebugDeeplink());
        // The await has to be inside the try block, or a failure of the platform would escape the
        // catch and end the loop.
        co_return co_await platform_->InitializeAsync();
    } catch (...) {
        log::Error("{}initialize error: {}", Prefix, log::Describe());
    }
    co_return std::nullopt;
}

Task<> ConsentProvider::CheckInternetConnectionAsync(CancellationToken token) {
    const bool connected = co_await connectionChecker_->CheckInternetConnectionAsync(token);
    token.ThrowIfCancelled();
    if (connected) co_return;
    // Detached, so the flow does not wait for the player to close the popup.
    navigation_->Navigate(NavigationRoutes::ConnectionErrorPopup, {.popupLayer = PopupLayer::Top}).Detach();
}

Task<> ConsentProvider::CheckConsentAsync(CancellationToken token) {
    const ConsentResponse response = co_await platform_->ShowFirstLayerAsync();
    // Without this check, an answer given after Dispose would still be stored.
    token.ThrowIfCancelled();
    if (response.interaction == ConsentInteraction::NoInteraction) application_->Quit();
    OnConsentResponseReceived(response.consents);
}

void ConsentProvider::OnConsentResponseReceived(const ConsentList& consents) {
    // The old key is deleted only after the service has the new consents.
    consentService_->Initialize(consents);
    RemoveOldGdprData();
    LogData(consents);
}

void ConsentProvider::RemoveOldGdprData() {
    preferences_->DeleteKey("GDPR");
}

void ConsentProvider::LogData(const ConsentList& consents) const {
    // The platform answers here with its own debug mode, so the records stay out of the log in
    // ordinary play.
    if (!platform_->IsDebugMode()) return;
    for (const ConsentRecord& record : consents) {
        log::Info("{}dataProcessor:   {}", Prefix, record.dataProcessor);
        log::Info("{}templateId:   {}", Prefix, record.templateId);
        log::Info("{}status:   {}", Prefix, record.status);
        log::Info("{}version:   {}", Prefix, record.version);
        log::Info("{}isEssential:   {}", Prefix, record.isEssential);
        log::Info("{}_type:   {}", Prefix, record.type);
        log::Info("{}history:   {}", Prefix, record.history);
    }
}

}  // namespace quillon
