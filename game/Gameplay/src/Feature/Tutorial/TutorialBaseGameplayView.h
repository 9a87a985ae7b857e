/*
 * Joins the common gameplay screen with the tutorial's animation view and holds the keys under
 * which the tutorial level and its pictures are found.
 */
#pragma once

#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"
#include "game/Gameplay/src/Feature/Tutorial/TutorialAnimationView.h"

namespace quillon {

/// The screen of the tutorial level.
class TutorialBaseGameplayView final : public BaseGameplayView {
public:
    static constexpr auto Key = "Popups/TutorialMainPanel";
    // The part before the last underscore, here "tutorial", is passed to StartGame as an id of its
    // own, so the underscore must stay.
    static constexpr auto TutorialLevelId = "tutorial_1";
    // The resource keys of its picture.
    static constexpr auto PixelSprite = "pictures/tutorial_pixel";
    static constexpr auto FinalSprite = "pictures/tutorial_final";

    TutorialBaseGameplayView(Parts parts, Handle<TutorialAnimationView> tutorialAnimationView)
        : BaseGameplayView(std::move(parts)), tutorialAnimationView_(std::move(tutorialAnimationView)) {}

    // Dereferences the handle, so the view must be built with an animation view.
    TutorialAnimationView& AnimationView() const { return *tutorialAnimationView_; }
    void PlayAnimationStep(TutorialAnimationView::Step step) const { tutorialAnimationView_->PlayStep(step); }

private:
    Handle<TutorialAnimationView> tutorialAnimationView_;
};

Handle<TutorialBaseGameplayView> BuildTutorialGameplay(Node& root);

}  // namespace quillon
