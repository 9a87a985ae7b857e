#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommandSequence.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/SplashModule/src/Feature/Loader/LobbyLoaderPopupView.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Waits for the consents, runs the start-up commands behind a simulated bar, and hands over to the lobby or the
/// tutorial. When that does not open, the loading screen stays: there would be nothing behind it.
class LobbyLoaderPresenter final : public PopupPresenter<LobbyLoaderPopupView> {
public:
    LobbyLoaderPresenter(std::shared_ptr<IPopupsViewsSpawner> spawner,
                         std::shared_ptr<ICommandSequence> commandSequence, std::shared_ptr<IUserProfile> userProfile,
                         std::shared_ptr<ISessionModel> sessionModel, std::shared_ptr<IAudioManager> audioManager,
                         std::shared_ptr<IConsentService> consentService, std::shared_ptr<IClock> clock);

private:
    std::string PopupViewPrefabKey() const override { return LobbyLoaderPopupView::Key; }
    void AfterSpawn() override;
    Task<> OnClose() override;

    Task<> InitializeAsync(CancellationToken token);
    /// Moves the bar up to `fillValue`, by `speedCoefficient` a second.
    Task<> LoadProgress(float fillValue, float speedCoefficient, CancellationToken token);
    void OnProgressChanged(int progress);
    Task<> CompleteAsync(CancellationToken token);
    /// Throws unless the route has opened.
    Task<> NavigateToLobby();
    void SendLaunchCompleteAnalytic();
    Task<> ClosePopup();

    std::shared_ptr<ICommandSequence> commandSequence_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IConsentService> consentService_;
    std::shared_ptr<IClock> clock_;
    float loadingProgressValue_ = 0;
    CancellationSource cancellationTokenSource_;
    Seconds spawnTime_{};
    Subscription progress_;
};

}  // namespace quillon
