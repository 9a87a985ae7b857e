/*
 * Drives start-up from the loading screen. Once the consent service is ready, a detached loop
 * fills the bar while the command sequence runs; the bar follows time and not the commands'
 * progress. A progress of 100 swaps that loop for a faster one, after which the next scene is
 * opened and the popup closed. Both loops share loadingProgressValue_, and their tokens come from
 * one source, which OnClose() cancels.
 */
#include "game/SplashModule/src/Feature/Loader/LobbyLoaderPresenter.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

/// Where the bar rests while commands still run.
constexpr float WaitingFill = 0.98F;
// Fill per second. From empty, the bar needs about 6.5 s to reach 0.98 at this speed.
constexpr float WaitingSpeed = 0.15F;
// A full bar's length takes 1 s, so from 0.98 just about 0.02 s is left, while a quick start-up
// still shows the bar running to its end.
constexpr float CompletingSpeed = 1;

}  // namespace

LobbyLoaderPresenter::LobbyLoaderPresenter(std::shared_ptr<IPopupsViewsSpawner> spawner,
                                           std::shared_ptr<ICommandSequence> commandSequence,
                                           std::shared_ptr<IUserProfile> userProfile,
                                           std::shared_ptr<ISessionModel> sessionModel,
                                           std::shared_ptr<IAudioManager> audioManager,
                                           std::shared_ptr<IConsentService> consentService,
                                           std::shared_ptr<IClock> clock)
    : PopupPresenter(std::move(spawner)),
      commandSequence_(std::move(commandSequence)),
      userProfile_(std::move(userProfile)),
      sessionModel_(std::move(sessionModel)),
      audioManager_(std::move(audioManager)),
      consentService_(std::move(consentService)),
      clock_(std::move(clock)) {}

void LobbyLoaderPresenter::AfterSpawn() {
    // Subscribed before anything can start the sequence, so that even an immediate report of 100
    // is heard.
    progress_ = commandSequence_->OnProgressChanged.Subscribe([this](int progress) { OnProgressChanged(progress); });
    spawnTime_ = clock_->Monotonic();
    PopupView()->SetProgressBarValue(0);
    InitializeAsync(cancellationTokenSource_.Token()).Detach();
}

Task<> LobbyLoaderPresenter::InitializeAsync(CancellationToken token) {
    // Takes a frame at least, so the screen is drawn before the first command runs.
    co_await WaitUntil([this] { return consentService_->IsInitialized(); }, token);
    // Detached, because the bar has to move while the commands run. Awaiting it would hold back
    // the sequence until the bar had reached its resting place.
    LoadProgress(WaitingFill, WaitingSpeed, token).Detach();
    commandSequence_->Execute();
}

Task<> LobbyLoaderPresenter::LoadProgress(float fillValue, float speedCoefficient, CancellationToken token) {
    // Starts from the current value, so the completing fill goes on where the waiting one stopped,
    // and returns at once when the target is already reached. The last step may pass the target by
    // up to one frame's worth.
    while (loadingProgressValue_ < fillValue) {
        loadingProgressValue_ += DeltaTime() * speedCoefficient;
        PopupView()->SetProgressBarValue(loadingProgressValue_);
        co_await NextFrame(token);
    }
}

void LobbyLoaderPresenter::OnProgressChanged(int progress) {
    // Reports below 100 don't move the bar. The restart replaces the token of the waiting fill, so
    // that only the completing fill goes on.
    if (progress >= 100) CompleteAsync(cancellationTokenSource_.Restart()).Detach();
}

Task<> LobbyLoaderPresenter::CompleteAsync(CancellationToken token) {
    // Kept outside the try block, so a cancelled fill is not logged as a failed hand-over.
    co_await LoadProgress(1, CompletingSpeed, token);
    try {
        co_await NavigateToLobby();
    } catch (...) {
        log::Error("Start-up could not hand over: {}", log::Describe());
        co_return;
    }
    // The popup may have been closed during the navigation. OnClose() cancels the token, and this
    // check then keeps the code from using the view again.
    token.ThrowIfCancelled();
    co_await ClosePopup();
}

Task<> LobbyLoaderPresenter::NavigateToLobby() {
    // Sent before the navigation, so the event doesn't depend on whether the scene opens.
    SendLaunchCompleteAnalytic();
    const bool toLobby = userProfile_->GetGenericData().isTutorialCompleted;
    if (toLobby) audioManager_->PlaySound(AudioParams::LobbyOpen);
    const Route route = toLobby ? NavigationRoutes::LobbyScene : NavigationRoutes::TutorialGameplay;

    // The end of Navigate() alone is not taken as success: the route must also have been announced
    // as open. Other windows that open meanwhile leave the flag as it is, and once set it stays
    // set. The subscription is declared after the flag that it captures by reference, so it is
    // destroyed first.
    bool opened = false;
    const auto watch =
        navigation_->OnOpenWindowHandler.Subscribe([&](Route open) { opened = opened || open == route; });
    co_await navigation_->Navigate(route);
    if (!opened) throw std::runtime_error(fmt::format("{} did not open", route.ToString()));
}

void LobbyLoaderPresenter::SendLaunchCompleteAnalytic() {
    analytics_->SendEvent(AnalyticEventNames::AppLaunchCompleted,
                          {{AnalyticParametersNames::IsFirstLaunch, sessionModel_->IsFirstSession()},
                           {AnalyticParametersNames::LoadingTime, sessionModel_->TimeSinceStartup()}});
}

Task<> LobbyLoaderPresenter::ClosePopup() {
    // The animation has to finish before the presenter closes, since closing first would cut it
    // short.
    co_await PopupView()->Close();
    Close();
}

Task<> LobbyLoaderPresenter::OnClose() {
    log::Info("Execution Time: {} ms", static_cast<std::int64_t>((clock_->Monotonic() - spawnTime_) / 1ms));
    // Stops the loops and waits that still use the view. Dropping the subscription next keeps a
    // late report of 100 from starting a new completion on a closed popup.
    cancellationTokenSource_.Cancel();
    progress_ = {};
    return PopupPresenter::OnClose();
}

}  // namespace quillon
