/*
 * Runs the tutorial level from start to lobby. AfterInit starts the game and then the step
 * handler. When the finish sequence starts, the hints are granted and the tutorial is marked as
 * done in the background; once the game has finished, the picture is shown improved in a popup,
 * and closing that leads to the lobby.
 */
#include "game/Gameplay/src/Feature/Tutorial/TutorialGameplayPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/ImproveInfo.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

Task<> TutorialGameplayPresenter::AfterInit() {
    co_await BaseGameplayViewPresenter::AfterInit();
    const std::string levelId = TutorialBaseGameplayView::TutorialLevelId;
    // The level "tutorial_1" is cut at its last underscore, which gives "tutorial" as the first
    // argument.
    co_await StartGame(levelId.substr(0, levelId.rfind('_')), levelId, 1, 1);
    // Comes after StartGame, because the first step at once looks for its piece among those on the
    // screen.
    gameplayTutorialProgressHandler_->Initialize(PopupView(), timeCounter_);
}

void TutorialGameplayPresenter::OnGameFinishSequenceStarted() {
    // Detached, so the finish sequence does not wait for the grant.
    CompleteTutorialAsync().Detach();
    PopupView()->PlayAnimationStep(TutorialAnimationView::Step::None);
    BaseGameplayViewPresenter::OnGameFinishSequenceStarted();
}

Task<> TutorialGameplayPresenter::CompleteTutorialAsync() {
    const BoosterGrant grant = co_await boosterManager_->GiveBoosterAsync(
        InventoryItems::BoosterHintID, services_.gameSettings->hintStartBalance, "tutorial start balance");
    // A refused grant leaves the tutorial to be played again, and its hints to be given then.
    if (grant.accepted) SetTutorialCompleted();
}

void TutorialGameplayPresenter::SetTutorialCompleted() const {
    // Changes one field of the data just read and writes it all back, so the other fields keep
    // their values.
    GenericData data = services_.userProfile->GetGenericData();
    data.isTutorialCompleted = true;
    services_.userProfile->SetGenericData(data);
}

Task<> TutorialGameplayPresenter::FinishTutorialAsync() {
    const auto pixelSprite = resources_->LoadAsync<Sprite>(TutorialBaseGameplayView::PixelSprite);
    const auto finalSprite = resources_->LoadAsync<Sprite>(TutorialBaseGameplayView::FinalSprite);
    co_await PlayExitAsync();
    // A picture that fails to load becomes an empty sprite, and the popup opens all the same.
    const ImproveInfo picture{.progress = -1,
                              .difficulty = -1,
                              .pixelatedSprite = (co_await pixelSprite).value_or(Sprite()),
                              .finalSprite = (co_await finalSprite).value_or(Sprite()),
                              .isInTutorial = true};
    // The level may have been cancelled during the waits above; throwing here keeps the sound and
    // the popup from coming after it.
    LevelToken().ThrowIfCancelled();

    services_.audioManager->StopMusic();
    services_.audioManager->PlaySound(AudioParams::Transition);
    // Holds a shared reference, so the presenter lives for as long as the popup may still call
    // this.
    const std::function<void()> onClosed = [self = SharedFrom(this)] { self->NavigateToLobby(); };
    co_await navigation_->Navigate(NavigationRoutes::LobbyPuzzleImprovePopup,
                                   {.parameters = {{NavigationParams::TutorialImprovedPuzzleData, picture},
                                                   {NavigationParams::Action, onClosed}}});
}

void TutorialGameplayPresenter::NavigateToLobby() const {
    navigation_->Navigate(NavigationRoutes::LobbyScene).Detach();
}

void TutorialGameplayPresenter::ClearGame() {
    // Goes first, so that the tutorial no longer listens while the base class clears the game.
    gameplayTutorialProgressHandler_->Dispose();
    BaseGameplayViewPresenter::ClearGame();
}

}  // namespace quillon
