/*
 * Keeps one hand pointer in step with the lobby tutorial. Initialize subscribes to the model and
 * then hands it the step to start from; from there the model's events drive the hand, which the
 * first step with a target creates and a stop request destroys.
 */
#include "game/Lobby/src/Feature/Tutorial/GlobalLobbyTutorialService.h"

#include "engine/storage/IPreferences.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void GlobalLobbyTutorialService::Initialize(StaticHandPrefab staticHandPointerPrefab) {
    staticHandPointerPrefab_ = std::move(staticHandPointerPrefab);
    // Both subscriptions come before the model is given its step and initialised, so an event
    // raised by either call finds a listener.
    subscriptions_ += lobbyTutorialModel_->OnStepUpdated.Subscribe(this, &GlobalLobbyTutorialService::OnStepChanged);
    subscriptions_ += lobbyTutorialModel_->OnStopRequested.Subscribe([this] { staticHandPointerService_.reset(); });

    const int step =
        preferences_->GetInt(GlobalLobbyTutorialModel::TutorialStepId, static_cast<int>(LobbyTutorialStep::Finish));
    lobbyTutorialModel_->SaveToProfile(static_cast<LobbyTutorialStep>(step));
    lobbyTutorialModel_->Initialize();
}

void GlobalLobbyTutorialService::ResetFirstChapter() {
    lobbyTutorialModel_->SaveToProfile(LobbyTutorialStep::None);
    userProfile_->SetGenericPuzzlesProgression(GenericPuzzlesProgression::Default());
}

// The subscriptions go first, so that no late step can create the hand again.
void GlobalLobbyTutorialService::Dispose() {
    subscriptions_.Clear();
    staticHandPointerService_.reset();
}

void GlobalLobbyTutorialService::OnStepChanged(LobbyTutorialStep /*step*/, const Handle<Node>& objectToPoint,
                                               int sortOrder, Vec2 offset) {
    // A step without a target leaves a hand that is already out as it was.
    if (!objectToPoint) return;
    if (!staticHandPointerService_)
        staticHandPointerService_.emplace(staticHandPointerPrefab_, *objectToPoint, sortOrder);
    StaticHandPointerService& hand = *staticHandPointerService_;
    hand.ChangeObjectToPoint(*objectToPoint);
    hand.ChangeSortOder(sortOrder);
    hand.Offset = offset;
    hand.StartHandAnimationAsync(*objectToPoint->Parent()).Detach();
}

}  // namespace quillon
