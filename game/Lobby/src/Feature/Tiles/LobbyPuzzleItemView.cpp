/*
 * Binds a tile to one puzzle record and redraws it when that record changes. Init stores the
 * record, the group and the debug model; ReInitializeData then draws through SetState and
 * subscribes, and later changes arrive through UpdateData. Disabling drops the subscriptions, and
 * enabling takes them again if the tile has been initialised and not released since. The
 * remembered animation state decides when loading gives way to idle.
 */
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemView.h"

#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"

namespace quillon {

std::string_view LobbyPuzzleItemView::AnimatorStateOf(AnimationState state) {
    switch (state) {
        case AnimationState::Loading: return "loading";
        case AnimationState::Idle: return "idle";
        case AnimationState::Intro: return "intro";
        case AnimationState::Outro: return "outro";
        case AnimationState::LockedIntro: return "locked-intro";
        case AnimationState::LockedIdle: return "locked-idle";
        case AnimationState::Unlocking: return "unlocking";
        case AnimationState::NewLabel: return "new-label";
        case AnimationState::None: break;
    }
    return {};
}

void LobbyPuzzleItemView::Init(LobbyPuzzlePtr data, LobbyPuzzleGroup type,
                               std::shared_ptr<LobbyCheatModel> lobbyCheatModel) {
    StopListening();
    // Binding the same record again leaves its picture requests running; only a change of record
    // stops them here.
    if (data != data_) askingForPicture_.Stop();
    data_ = std::move(data);
    type_ = type;
    lobbyCheatModel_ = std::move(lobbyCheatModel);
    ShowDebugPuzzleName();
    ReInitializeData();
    initialized_ = true;
}

void LobbyPuzzleItemView::Refresh(const LobbyPuzzlePtr& data) {
    if (data) {
        SetViewVisible(true);
        // The model is passed by value, so Init moves from a copy back into the member.
        Init(data, type_, lobbyCheatModel_);
    }
    data_ = data;
}

void LobbyPuzzleItemView::Release() {
    StopListening();
    askingForPicture_.Stop();
    data_ = nullptr;
    initialized_ = false;
}

void LobbyPuzzleItemView::KeepAskingForPicture(std::function<Task<>()> ask) {
    // Pins the record shown now. The check compares it with `data_`, so a rebind or a release
    // makes the condition false.
    const LobbyPuzzlePtr shown = data_;
    askingForPicture_.Start(std::move(ask),
                            [this, shown] { return shown && data_ == shown && !shown->IsPrimaryContentLoaded(); });
}

void LobbyPuzzleItemView::ReInitializeData() {
    StopListening();
    if (!data_) return;
    SetState();
    listening_ += data_->OnDataUpdated.Subscribe(this, &LobbyPuzzleItemView::UpdateData);
    if (lobbyCheatModel_) {
        listening_ +=
            lobbyCheatModel_->OnShowDebugNameStateChanged.Subscribe(this, &LobbyPuzzleItemView::ShowDebugPuzzleName);
    }
}

void LobbyPuzzleItemView::StopListening() {
    listening_.Clear();
}

void LobbyPuzzleItemView::UpdateData() {
    if (parts_.elementsGroup) SetState();
}

void LobbyPuzzleItemView::SetState() {
    const bool loaded = data_->IsPrimaryContentLoaded();
    AnimationState target = currentAnimState_;
    if (!loaded) target = AnimationState::Loading;
    // Only Loading gives way to Idle, so a record update does not cut off an intro or a locked
    // state. From None with the content loaded, the target stays None and nothing is played.
    if (loaded && currentAnimState_ == AnimationState::Loading) target = AnimationState::Idle;
    if (target != AnimationState::None && target != currentAnimState_) PlayAnimation(target, false);
    // Without its content the tile keeps its old picture, stars and badges, which the loading
    // animation hides.
    if (!loaded) return;

    ShowPicture();
    parts_.difficultyView->Init(data_->PuzzleLevel->difficulty);
    ShowBadges();
    parts_.adBadge->Init(type_, data_->AdProgress.ADToUnlockWatched, data_->AdProgress.RequireRewardedAds);
    SetProgressStatus();
}

void LobbyPuzzleItemView::ShowPicture() const {
    const PuzzleLevel& puzzle = *data_->PuzzleLevel;
    parts_.preview->SetSprite(data_->IsComplete() ? data_->FinalSprite : data_->PixelatedSprite);
    const int edge = puzzle.isFull ? parts_.imageFullSize : parts_.imageCroppedSize;
    parts_.preview->GetNode().SetSize(Vec2(static_cast<float>(edge)));
}

void LobbyPuzzleItemView::ShowBadges() const {
    const bool badged = (data_->IsNew || data_->IsLimited) && type_ == LobbyPuzzleGroup::All;
    parts_.badgesContainer->SetActive(badged);
    if (!badged) return;
    // Limited wins: a puzzle that is both new and limited shows only the limited mark, as the two
    // marks share a corner.
    parts_.newIconContainer->SetActive(data_->IsNew && !data_->IsLimited);
    parts_.limitedIconContainer->SetActive(data_->IsLimited);
}

void LobbyPuzzleItemView::SetProgressStatus() const {
    const bool complete = data_->IsComplete();
    bool showProgress = false;
    bool showComplete = false;
    switch (type_) {
        case LobbyPuzzleGroup::All:
            // A started puzzle shows its bar here even at a progress of 0; the InProgress group
            // shows it for any unfinished puzzle.
            showProgress = !complete && IsShowProgress(data_->Progress, data_->IsStarted());
            showComplete = complete;
            break;
        case LobbyPuzzleGroup::InProgress: showProgress = !complete; break;
        case LobbyPuzzleGroup::Completed: showComplete = complete || data_->WasComplete(); break;
    }
    parts_.progressView->ChangeState(showProgress, data_->Progress);
    parts_.completeIcon->SetActive(showComplete);
}

void LobbyPuzzleItemView::ShowDebugPuzzleName() const {
    // The text is optional. Its parent is what gets switched, so that the background goes with it.
    if (!parts_.puzzleIdText) return;
    const bool shown = lobbyCheatModel_ && lobbyCheatModel_->IsShowDebugName() && data_;
    parts_.puzzleIdText->GetNode().Parent()->SetActive(shown);
    if (shown) parts_.puzzleIdText->SetText(data_->PuzzleLevel->id);
}

void LobbyPuzzleItemView::PlayAnimation(AnimationState state, bool forceComplete) {
    // Recorded before the None check, so that None changes only the remembered state and leaves
    // the animator as it is.
    currentAnimState_ = state;
    if (state == AnimationState::None) return;
    parts_.animator->Play(AnimatorStateOf(state), forceComplete ? 1 : 0);
}

bool LobbyPuzzleItemView::IsAnimationPlaying() const {
    // The animator's transitions take no time, so it is never between two states.
    return parts_.animator->IsPastEnd();
}

void LobbyPuzzleItemView::StopAnimation() {
    if (IsAnimationPlaying()) parts_.animator->Play(parts_.animator->StateName(), 1);
    // With None remembered, the next SetState plays nothing if the content is loaded, and Loading
    // if it is not.
    currentAnimState_ = AnimationState::None;
}

void LobbyPuzzleItemView::SetFinalSprite() const {
    if (data_) parts_.preview->SetSprite(data_->FinalSprite);
}

void LobbyPuzzleItemView::SetDifficultyCanvasSortingOrder(int order) const {
    parts_.difficultyCanvas->SetOverrideSorting(order != -1);
    if (order != -1) parts_.difficultyCanvas->SetSortingOrder(order);
}

void LobbyPuzzleItemView::OnEnable() {
    // The animator comes on before the redraw, because SetState may play a state on it.
    parts_.animator->SetEnabled(true);
    if (initialized_) ReInitializeData();
}

// The record and the initialised flag are kept, which is what lets OnEnable bind again.
void LobbyPuzzleItemView::OnDisable() {
    parts_.limitedIconContainer->SetActive(false);
    StopListening();
    parts_.animator->SetEnabled(false);
}

}  // namespace quillon
