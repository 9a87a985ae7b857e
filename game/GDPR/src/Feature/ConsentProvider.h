/*
 * Declares the provider that carries the consent flow and starts it on construction, with no
 * separate call to begin. The private methods are its steps, linked by one cancellation token, and
 * Dispose ends them all through it.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/inject/Lifecycle.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/IPreferences.h"
#include "game/GDPR/src/Infrastructure/IConsentProvider.h"
#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "services/consent/IConsentPlatform.h"

namespace quillon {

class ConsentProvider final : public IConsentProvider, public IDisposable, public TaskOwner {
public:
    ConsentProvider(std::shared_ptr<IInternetConnectionChecker> connectionChecker,
                    std::shared_ptr<INavigation> navigation, std::shared_ptr<IDebugMode> debugMode,
                    std::shared_ptr<IConsentService> consentService, std::shared_ptr<IConsentPlatform> platform,
                    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IApplication> application);

    /// The flow stops, and stores nothing more.
    void Dispose() override;

private:
    // The whole flow. It takes the token once and passes it to the overload below.
    Task<> InitializeAsync();
    /// Tries until the platform is ready.
    Task<ConsentReadyStatus> InitializeAsync(CancellationToken token);
    /// One try. A failure is logged, and gives nothing.
    Task<std::optional<ConsentReadyStatus>> InitializeServiceAsync();
    // Opens the connection popup if there is no connection. Throws if the flow was cancelled
    // during the check.
    Task<> CheckInternetConnectionAsync(CancellationToken token);
    // Shows the platform's first layer and stores the answer, unless the flow was cancelled
    // meanwhile.
    Task<> CheckConsentAsync(CancellationToken token);
    void OnConsentResponseReceived(const ConsentList& consents);
    void RemoveOldGdprData();
    // Does nothing unless the platform is in debug mode.
    void LogData(const ConsentList& consents) const;

    std::shared_ptr<IInternetConnectionChecker> connectionChecker_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<IConsentService> consentService_;
    std::shared_ptr<IConsentPlatform> platform_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IApplication> application_;
    // Cancelled by Dispose and never renewed, so a disposed provider cannot start again.
    CancellationSource cancellation_;
};

}  // namespace quillon
