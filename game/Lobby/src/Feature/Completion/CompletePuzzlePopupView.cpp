/*
 * Animates a finished picture in two stages. `PlayAnimation` fades in the background and the
 * picture and then unlocks the button; the tap runs `Fly`, which sends the picture to the target,
 * lets the counter rise there and reports completion. Both stages use `mainSequence_`, so the
 * second replaces the first, and the target and audio manager are kept from the first call for the
 * second.
 */
#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupView.h"

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"

namespace quillon {

void CompletePuzzlePopupView::PlayAnimation(const LobbyPuzzleData& puzzle, Vec2 targetPoint,
                                            std::shared_ptr<IAudioManager> audioManager) {
    audioManager_ = std::move(audioManager);
    targetPoint_ = targetPoint;
    parts_.puzzleImage->SetSprite(puzzle.FinalSprite);
    tapped_ = parts_.button->OnClick.Subscribe(this, &CompletePuzzlePopupView::Fly);

    // All start invisible, whatever an earlier run left behind, and are faded in by the sequences.
    for (const auto& group : {parts_.popupCanvasGroup, parts_.counterCanvasGroup,
                              parts_.puzzleImageContainerCanvasGroup, parts_.buttonCanvasGroup})
        group->SetAlpha(0);
    // The counter waits unseen at the target; `Fly` only lifts it from there.
    parts_.counterContainer->SetAnchoredPosition(targetPoint);
    Node& picture = *parts_.puzzleImageContainerTransform;
    picture.SetScale(timing_.puzzleShowScale);
    // Locked until the intro has ended, so a tap cannot start the flight from a half-shown
    // picture.
    parts_.button->SetInteractable(false);

    audioManager_->PlaySound(AudioParams::ImprovePictureCompleted);
    const Timing& t = timing_;
    // The background comes first. After it the picture and the button fade in together while the
    // picture grows to its peak scale and then settles at the final one.
    mainSequence_ =
        Sequence(*this)
            .Append(tween::Fade(*parts_.popupCanvasGroup, 1, t.bgShowDuration))
            .Append(tween::Fade(*parts_.puzzleImageContainerCanvasGroup, 1, t.puzzleShowDuration))
            .Join(tween::Fade(*parts_.buttonCanvasGroup, 1, t.puzzleShowDuration))
            .Join(Sequence()
                      .Append(tween::Scale(picture, t.puzzleShowPeakScale, t.puzzleShowPeakScaleDuration))
                      .Append(tween::Scale(picture, t.puzzleShowFinalScale, t.puzzleShowFinalScaleDuration)))
            .OnComplete([button = parts_.button] { button->SetInteractable(true); });
}

void CompletePuzzlePopupView::Fly() {
    // One tap is enough; a further one would start a second flight.
    tapped_.Reset();
    parts_.button->SetInteractable(false);
    const Timing& t = timing_;
    Node& picture = *parts_.puzzleImageContainerTransform;
    const Vec2 start = picture.AnchoredPosition();
    // The x the picture passes half-way: the middle between start and target, moved sideways. From
    // 0 to 400 with a power of 100 it is 300, so x covers 300 in the first half and 100 in the
    // second while y makes a single move. A negative power bends the other way.
    const float bend = (start.x + targetPoint_.x) / 2 + t.flyCurvePower;

    // Everything joined here starts with the flight; the three fades share one delay and begin
    // together after it. The flight counts as over when its longest part ends.
    const Sequence flight =
        Sequence()
            .Append(tween::MoveAnchoredY(picture, targetPoint_.y, t.flyDuration))
            .Join(Sequence()
                      .Append(tween::MoveAnchoredX(picture, bend, t.flyDuration / 2))
                      .Append(tween::MoveAnchoredX(picture, targetPoint_.x, t.flyDuration / 2)))
            .Join(tween::Scale(picture, t.puzzleEndScale, t.endScaleDuration))
            .Join(tween::RotateShortest(picture, t.puzzleRotateAngle, t.puzzleRotateDuration))
            .Join(Sequence()
                      .AppendInterval(t.puzzleDelayBeforeFading)
                      .Append(tween::Fade(*parts_.puzzleImageContainerCanvasGroup, 0, t.puzzleFadeDuration))
                      .Join(tween::Fade(*parts_.buttonCanvasGroup, 0, t.puzzleFadeDuration))
                      .Join(tween::Fade(*parts_.popupBgImage, 0, t.bgShowDuration)));
    Node& counter = *parts_.counterContainer;
    // Follows the whole flight, fades included. The sound waits for the start of the tween, not
    // for the building of the sequence.
    const Sequence rise =
        Sequence()
            .Append(
                tween::MoveAnchoredY(counter, counter.AnchoredPosition().y + t.counterFlyDistance, t.counterFlyDuration)
                    .OnStart([audio = audioManager_] { audio->PlaySound(AudioParams::PuzzleNotification); }))
            .Join(Sequence()
                      .Append(tween::Fade(*parts_.counterCanvasGroup, 1, t.counterFadeInDuration))
                      .AppendInterval(t.counterFadeDelayDuration)
                      .Append(tween::Fade(*parts_.counterCanvasGroup, 0, t.counterFadeOutDuration)));

    mainSequence_.Kill();
    mainSequence_ = Sequence(*this)
                        .AppendCallback([audio = audioManager_] { audio->PlaySound(AudioParams::Popup); })
                        .Append(flight)
                        .Append(rise)
                        .OnComplete([this] { OnAnimationCompleted.Raise(); });
}

void CompletePuzzlePopupView::OnDisable() {
    tapped_.Reset();
    if (!mainSequence_.IsPlaying()) mainSequence_.Kill();
    // After a full run this is the second time the event is raised, so a listener has to bear that
    // or unsubscribe earlier.
    OnAnimationCompleted.Raise();
}

}  // namespace quillon
