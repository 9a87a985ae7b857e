/*
 * Builds the curtain popup: tiles over the whole window and an animator with two states, one that
 * covers the screen and one that uncovers it.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/FullWindow.h"
#include "game/GameCommon/src/Feature/Loading/LevelLoadingPopupView.h"
#include "game/GameCommon/src/Feature/Loading/TileCurtain.h"

namespace quillon {
namespace {

Track Cover(const Handle<TileCurtain>& curtain, Keyframes<float> keys) {
    return {curtain, std::move(keys), &TileCurtain::Cover, &TileCurtain::SetCover};
}

}  // namespace

Handle<LevelLoadingPopupView> BuildLevelLoadingPopup(Node& root) {
    using View = LevelLoadingPopupView;
    const auto tiles = root.AddChild("Tiles");
    tiles->Add<FullWindow>();
    const auto curtain = tiles->Add<TileCurtain>();

    // Cover goes from 0 to 1 in a straight line over DropTime, so after 100 of the 200 ms it is
    // 0.5.
    const AnimatorState drop{.name = "Drop", .tracks = {Cover(curtain, {{0s, 0}, {View::DropTime, 1, Ease::Linear}})}};
    // Starting from the current cover lets a curtain that is only partly down lift without a jump.
    const AnimatorState lift{.name = View::CloseProperty,
                             .tracks = {Cover(curtain, {{0.55s, 0, Ease::Linear}}).FromCurrent()}};
    const auto animator = root.Add<Animator>(
        Animator::Options{.states = {drop, lift}, .transitions = {{.to = lift.name, .trigger = View::CloseProperty}}});
    // An enabled animator would drop the curtain at once; DropAsync enables it when needed.
    animator->SetEnabled(false);
    return root.Add<View>(View::Parts{.animator = animator});
}

}  // namespace quillon
