/*
 * Plays the improvement of a picture and reports its stages as events, leaving decisions to the
 * subscriber. Init puts the popup in its first state and may start Improve at once; otherwise a
 * tap on the improve button does. Improve sets the animator going and starts a wait for the end of
 * the last clip, after which InitFinalStep raises the completion events and switches the controls.
 * OnDestroy cancels the token that the wait and the hand share.
 */
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImproveView.h"

#include "engine/motion/Animator.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/Lobby/src/Feature/Improve/LevelProgressView.h"

namespace quillon {

void LobbyPuzzleImproveView::Awake() {
    // The close and continue buttons raise the same event, so a subscriber can't tell them apart.
    subscriptions_ += parts_.closeBtn->OnClick.Subscribe([this] { Close(); });
    subscriptions_ += parts_.continueBtn->OnClick.Subscribe([this] { Close(); });
    subscriptions_ += parts_.improveBtn->OnClick.Subscribe([this] { Improve(false); });
    subscriptions_ += parts_.settingsBtn->OnClick.Subscribe([this] { OnSettingsPressed.Raise(); });
    subscriptions_ += parts_.animator->OnClipEvent.Subscribe(this, &LobbyPuzzleImproveView::OnClipEvent);
}

void LobbyPuzzleImproveView::Init(std::shared_ptr<IL12> l12, const ImproveInfo& improveInfo, LobbyPuzzles proposals,
                                  bool improveOnStart, bool showBackButton, const LobbyPuzzlePtr& puzzleData) {
    // An improvement that starts at once shows the glow line and the settings button; one that
    // waits for a tap hides both.
    parts_.glowLine->SetActive(improveOnStart);
    parts_.proposalContainer->SetActive(false);
    parts_.continueBtn->GetNode().SetActive(false);

    showBackButton_ = showBackButton;
    l12_ = std::move(l12);
    proposals_ = std::move(proposals);

    // The strip is hidden by its alpha and gets no segments, since Setup is not called for it.
    if (improveInfo.progress < 0) {
        parts_.levelProgressView->CanvasGroup().SetAlpha(0);
    } else {
        parts_.levelProgressView->Setup(puzzleData);
    }
    ShowDifficulty(improveInfo.difficulty);
    parts_.pixelateImage->SetSprite(improveInfo.pixelatedSprite);
    parts_.finalImage->SetSprite(improveInfo.finalSprite);
    // The final picture goes to two images, the one the paint is taken from and the one left at
    // the end.
    parts_.finalCompleteImage->SetSprite(improveInfo.finalSprite);

    parts_.settingsBtn->GetNode().SetActive(improveOnStart);
    parts_.beforeImproveContainer->SetActive(true);
    parts_.closeBtn->GetNode().SetActive(false);
    // Comes after the containers and images are set, because Improve changes some of the same
    // nodes and raises an event before it returns.
    if (improveOnStart) Improve(false);

    if (improveInfo.isInTutorial) {
        handPointer_ = std::make_unique<StaticHandPointerService>(parts_.staticHandPrefab, *parts_.pointerContainer,
                                                                  parts_.handSortOrder);
        // The hand runs until Improve stops it or the view is destroyed, whichever is first.
        handPointer_->StartHandAnimationAsync(GetNode(), cancellationSource_.Token()).Detach();
    }
}

void LobbyPuzzleImproveView::Improve(bool isSuggestionsExists) {
    if (handPointer_) handPointer_->StopAnimation();
    // A second tap would only start the wait again.
    parts_.improveBtn->SetInteractable(false);
    parts_.animator->SetTrigger(ImproveTriggerName);
    // Set together with the first trigger; the animator needs this second one to leave the
    // painting for its last state. Without it the wait below would not end.
    parts_.animator->SetTrigger(isSuggestionsExists ? ShowPuzzlesTrigger : ShowBtnTrigger);
    parts_.continueText->SetEnabled(isSuggestionsExists);
    parts_.proposalContainer->SetActive(isSuggestionsExists);
    OnImproveAnimationStarted.Raise();
    WaitImproveEndAsync(isSuggestionsExists).Detach();
}

Task<> LobbyPuzzleImproveView::WaitImproveEndAsync(bool isSuggestionsExists) {
    const CancellationToken token = cancellationSource_.Token();
    const bool cancelled = co_await WasCancelled(WaitUntil(
        [this] {
            const Animator& animator = *parts_.animator;
            // The name alone is true as soon as the last state begins. A normalized time of 0.5 is
            // halfway through the clip, so a value above 1 means it has played in full.
            return animator.StateName() == ImproveAnimationName && animator.NormalizedTime() > 1;
        },
        token));
    // A cancelled wait means that the view is going, so nothing after this line may run.
    if (cancelled || token.IsCancelled()) co_return;
    parts_.animator->SetEnabled(false);
    SetProposalsInteractable(true);
    InitFinalStep(isSuggestionsExists);
}

void LobbyPuzzleImproveView::SetProposalsInteractable(bool interactable) const {
    for (const auto& button : parts_.proposalContainer->GetAllInChildren<Button>())
        button->SetInteractable(interactable);
}

void LobbyPuzzleImproveView::InitFinalStep(bool isSuggestionsExists) {
    // Raised before the controls below change, so a handler runs while the popup still has its
    // earlier look.
    OnSendCompleted.Raise();
    isSuggestionsExists ? OnSendContinue.Raise() : OnSendNoMore.Raise();
    // The value kept from Init; without it the player leaves by the continue button.
    parts_.closeBtn->GetNode().SetActive(showBackButton_);
    parts_.beforeImproveContainer->SetActive(false);
    parts_.settingsBtn->GetNode().SetActive(false);
    parts_.improveBtn->GetNode().SetActive(false);
    // Turns on the tracking that CloseByDeviceButton turns off again at the first press.
    SetTrackDeviceButton(true);
}

void LobbyPuzzleImproveView::SetLocalization(const std::string& improve, const std::string& improveComplete,
                                             const std::string& continuePlay, const std::string& continueButton) const {
    parts_.improveText->SetText(improve);
    parts_.improveCompleteText->SetText(improveComplete);
    parts_.continueText->SetText(continuePlay);
    parts_.continueBtnText->SetText(continueButton);
}

Node& LobbyPuzzleImproveView::ImproveRect() const {
    return parts_.improveBtn->GetNode();
}

Node& LobbyPuzzleImproveView::ContinueRect() const {
    return parts_.continueBtn->GetNode();
}

void LobbyPuzzleImproveView::CloseByDeviceButton() {
    // The key counts in every frame in which it is held: this closes once.
    SetTrackDeviceButton(false);
    OnClosePressed.Raise();
}

// Turns clip events into step numbers: the first two names stand for 1 and 2, the third carries
// its own. Other names are ignored.
void LobbyPuzzleImproveView::OnClipEvent(const ClipEvent& event) {
    if (event.name == StepOneEvent) {
        OnAnimationStepCompleted.Raise(1);
    } else if (event.name == StepTwoEvent) {
        OnAnimationStepCompleted.Raise(2);
    } else if (event.name == StepEvent) {
        OnAnimationStepCompleted.Raise(event.value);
    }
}

void LobbyPuzzleImproveView::ShowDifficulty(int difficulty) const {
    parts_.difficultyView->SetActive(difficulty >= 0);
    // Stars light up in child order. With a difficulty of 3 and five stars, stars 0 to 2 are
    // opaque and 3 and 4 are dimmed to 0.28. A difficulty of 0 shows the row with every star
    // dimmed.
    for (int star = 0; const auto& image : parts_.difficultyView->GetAllInChildren<Image>())
        image->SetAlpha(star++ < difficulty ? 1 : 0.28F);
}

void LobbyPuzzleImproveView::OnDestroy() {
    // Cancelling comes first, so that the wait for the animation cannot go on to the final step
    // while the view is being taken apart.
    cancellationSource_.Cancel();
    parts_.animator->SetEnabled(false);
    subscriptions_.Clear();
    handPointer_.reset();
    BaseDeviceClosableView::OnDestroy();
}

}  // namespace quillon
