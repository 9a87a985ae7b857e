#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void CompletePuzzlePopupPresenter::AfterSpawn() {
    completed_ = PopupView()->OnAnimationCompleted.Subscribe(this, &CompletePuzzlePopupPresenter::OnAnimationCompleted);
    const auto data = GetRouteParameter<AnimationPopupData>(NavigationParams::AnimationPopupData);
    callback_ = data.Callback;
    const auto puzzle = lobbyLevelsModel_->GetPuzzleData(GetRouteParameter<std::string>(NavigationParams::PuzzleId));
    if (!puzzle || !puzzle->FinalSprite) return Close();

    // The screen and the world share one space.
    Node& view = PopupView()->GetNode();
    const Vec2 local = view.WorldToLocal(data.TargetPosition) - (Vec2(0.5F) - view.Pivot()) * view.Size();
    PopupView()->PlayAnimation(*puzzle, local, audioManager_);
}

void CompletePuzzlePopupPresenter::OnAnimationCompleted() {
    audioManager_->PlaySound(AudioParams::Tap);
    if (callback_) callback_->CallEvent();
    Close();
}

Task<> CompletePuzzlePopupPresenter::OnClose() {
    completed_.Reset();
    return PopupPresenter::OnClose();
}

}  // namespace quillon
