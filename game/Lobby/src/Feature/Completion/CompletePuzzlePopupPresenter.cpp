/*
 * Plays the farewell of a finished puzzle: reads the route parameters, starts the view's animation
 * towards the given point, then calls the callback and closes.
 */
#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void CompletePuzzlePopupPresenter::AfterSpawn() {
    completed_ = PopupView()->OnAnimationCompleted.Subscribe(this, &CompletePuzzlePopupPresenter::OnAnimationCompleted);
    const auto data = GetRouteParameter<AnimationPopupData>(NavigationParams::AnimationPopupData);
    callback_ = data.Callback;
    puzzle_ = lobbyLevelsModel_->GetPuzzleData(GetRouteParameter<std::string>(NavigationParams::PuzzleId));
    if (!puzzle_ || !puzzle_->FinalSprite) return Close();

    // The screen and the world share one space.
    Node& view = PopupView()->GetNode();
    // `WorldToLocal` measures from the pivot, the view wants the distance from its centre. With
    // pivot (0, 0) and size 1000 x 600 the centre lies at (500, 300), so a local (700, 300)
    // becomes (200, 0).
    const Vec2 local = view.WorldToLocal(data.TargetPosition) - (Vec2(0.5F) - view.Pivot()) * view.Size();
    PopupView()->PlayAnimation(*puzzle_, local, audioManager_);
}

void CompletePuzzlePopupPresenter::OnAnimationCompleted() {
    audioManager_->PlaySound(AudioParams::Tap);
    if (callback_) callback_->CallEvent();
    Close();
}

Task<> CompletePuzzlePopupPresenter::OnClose() {
    // The view raises its completion event again when it is disabled. Still subscribed, this would
    // call the callback and close a second time.
    completed_.Reset();
    // The picture has flown into the gallery, which loads it again when it shows it.
    if (puzzle_) LobbyPuzzleLoadService::UnloadResources({std::exchange(puzzle_, {})}, false, true);
    return PopupPresenter::OnClose();
}

}  // namespace quillon
