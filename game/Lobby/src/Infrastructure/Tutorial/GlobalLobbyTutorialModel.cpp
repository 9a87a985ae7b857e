/*
 * Restores the lobby tutorial's step from the profile and passes each change of step through
 * Enter, which remembers it, announces it, saves it and then checks for the end. Initialize has to
 * run first, because the flag for a running tutorial is set there and only cleared later.
 */
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"

#include "engine/storage/IPreferences.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void GlobalLobbyTutorialModel::Initialize() {
    currentStep_ = static_cast<LobbyTutorialStep>(userProfile_->GetGenericData().lastLobbyTutorialPassedStep);
    isInitialized_ = true;
    isInTutorialProcess_ = !IsLobbyTutorialPassed();
}

void GlobalLobbyTutorialModel::UpdateStepAndSendEvent(LobbyTutorialStep step, Node& objectToPoint, int sortOder,
                                                      Vec2 offset, const CancellationToken& lifetimeToken) {
    Enter(step, objectToPoint, sortOder, offset);
    // Last, so that a token that is cancelled already leaves no hand behind.
    stopRequests_ += lifetimeToken.Register([this] { OnStopRequested.Raise(); });
}

void GlobalLobbyTutorialModel::SaveToProfile(LobbyTutorialStep step) {
    // The whole record is read and written back, so that its other fields keep their values.
    auto data = userProfile_->GetGenericData();
    data.lastLobbyTutorialPassedStep = static_cast<int>(step);
    userProfile_->SetGenericData(data);
}

void GlobalLobbyTutorialModel::Enter(LobbyTutorialStep step, const Handle<Node>& objectToPoint, int sortOrder,
                                     Vec2 offset) {
    currentStep_ = step;
    OnStepUpdated.Raise(step, objectToPoint, sortOrder, offset);
    SaveToProfile(step);
    TryCompleteTutorial(step);
}

void GlobalLobbyTutorialModel::TryCompleteTutorial(LobbyTutorialStep step) {
    if (step != LobbyTutorialStep::Finish) return;
    OnTutorialCompleted.Raise();
    // Cleared after the event, so listeners to the completion still see the tutorial as in
    // process.
    isInTutorialProcess_ = false;
    preferences_->DeleteKey(TutorialStepId);
}

}  // namespace quillon
