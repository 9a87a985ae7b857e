/*
 * Builds the hidden node tree of the reveal and the one clip that drives it. The helpers add a
 * part to the container and return the tracks that move it, and the builder gathers these into a
 * single animator state, so that all the effects keep to the same clock. The component on the root
 * gets the container, the two images and the animator, and shows the container when it plays.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/ShineEffect.h"
#include "game/Lobby/src/Feature/Reveal/PuzzleItemImproveComponent.h"
#include "game/Lobby/src/Feature/Reveal/RevealEffects.h"
#include "game/Lobby/src/Feature/Reveal/RevealParts.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using namespace theme::colors;

// The painting lasts as long as the harp's run in the improvement's sound.
constexpr Seconds PaintStart = 0.1s;
// At this moment the wave goes and the final image appears, and the flash, the confetti, the shine
// and the growth are timed from it. Leaving and End are fixed, so painting for longer shortens the
// time the finished picture is held.
constexpr Seconds PaintEnd = 1.6s;
constexpr Seconds Leaving = 3.3s;
constexpr Seconds End = 3.65s;
constexpr float PictureRadius = 22;
/// Above the lobby's tabs, and below the top layer.
constexpr int DimmingSortOrder = 700;

// The canvas sits on the container itself, so the light and the mount are lifted above the lobby
// together with the dimmer.
Track AddDimmer(Node& container) {
    container.Add<Canvas>(Canvas::Options{.sortingOrder = DimmingSortOrder, .overrideSorting = true});
    // The picture need not be in the middle of the window, so the dimmer reaches well beyond a window's size.
    const auto window = container.AddChild("Window");
    window->Add<FullWindow>();
    const auto dimmer =
        window->AddChild("Dimmer", Placement::Fill(Insets::All(-4000)))->Add<Image>(Image::Options{.color = Dimmer});
    return track::Alpha(Handle<Graphic>(dimmer), {{0s, 0}, {0.35s, 0.88F}, {Leaving, 0.88F}, {End, 0}});
}

std::vector<Track> AddLight(Node& container) {
    const RevealLight light = AddRevealLight(container);
    // The light stays faint during the painting, 0.3 at 1.5s, and bursts to full by 1.7s.
    return {track::Alpha(light.group, {{0s, 0}, {PaintEnd - 0.1s, 0.3F}, {PaintEnd + 0.1s, 1}, {Leaving, 1}, {End, 0}}),
            track::Scale(light.rays, {{PaintEnd - 0.1s, 0.4F}, {PaintEnd + 0.5s, 1, Ease::OutCubic}}),
            track::Rotation(light.rays, {{0s, 0}, {End, -40, Ease::Linear}})};
}

// The false key at 0 switches the shine off again when the clip is replayed.
Track ShineAt(const Handle<ShineEffect>& shine, Seconds time) {
    const auto play = [](ShineEffect& effect, bool on) { on ? effect.Play() : effect.Stop(); };
    return {shine, Keyframes<bool>{{0s, false}, {time, true}}, &ShineEffect::IsPlaying, play};
}

}  // namespace

Handle<PuzzleItemImproveComponent> BuildPictureReveal(Node& root, const PictureRevealOptions& options) {
    const auto container = root.AddChild("Reveal");
    AnimatorState reveal{.name = "Reveal", .length = End};
    // Copies tracks into the state, which is moved into the animator at the end, so nothing may be
    // added after that.
    const auto add = [&](const std::vector<Track>& tracks) {
        std::ranges::copy(tracks, std::back_inserter(reveal.tracks));
    };
    if (options.dims) add({AddDimmer(*container)});
    add(AddLight(*container));

    // The outer radius is the inner one plus the border, 22 + 24 = 46 by default, so both curves
    // share a centre and the rim is evenly wide.
    const auto mount =
        theme::Card(*container, Placement::Fill(), {.name = "Mount", .radius = PictureRadius + options.border});
    const auto picture = mount->AddChild("Picture", Placement::Fill(Insets::All(options.border)));
    const Image::Options rounded{.radius = PictureRadius, .raycastTarget = false};
    const auto pixels = picture->AddChild("Pixelated")->Add<Image>(rounded);
    const auto painted = picture->AddChild("Final")->Add<Image>(rounded);
    // The wave reads its sprite from the final image, which is still inactive while it is painted,
    // so setting that one sprite serves both.
    const auto wave = picture->AddChild("Wave")->Add<PaintWave>(painted, PictureRadius);
    const auto flash = theme::Panel(*picture, Placement::Fill(), {"Flash", Card, PictureRadius});
    // The wave and the final image change places at 1.6s, just as the flash peaks at 0.55 and
    // softens the swap.
    add({wave->Between(PaintStart, PaintEnd), track::Active(wave->GetNode(), {{0s, true}, {PaintEnd, false}}),
         track::Active(painted->GetNode(), {{0s, false}, {PaintEnd, true}}),
         track::Alpha(Handle<Graphic>(flash), {{PaintEnd - 0.08s, 0}, {PaintEnd, 0.55F}, {PaintEnd + 0.35s, 0}}),
         ShineAt(painted->GetNode().Add<ShineEffect>(), PaintEnd + 0.5s),
         track::Scale(mount, {{0s, 1},
                              {PaintEnd - 0.05s, 1.04F, Ease::InOutSine},
                              {PaintEnd + 0.4s, 1.14F, Ease::OutBack},
                              {Leaving, 1.14F},
                              {End, 1, Ease::InOutQuad}}),
         mount->AddChild("Confetti")->Add<ConfettiBurst>()->Between(PaintEnd, End)});
    add(AddRevealBrush(*picture, PaintStart, PaintEnd));

    container->SetActive(false);
    // This sits on the root, so hiding the container does not disable the component.
    return root.Add<PuzzleItemImproveComponent>(PuzzleItemImproveComponent::Parts{
        .container = container,
        .pixelatedImage = pixels,
        .finalImage = painted,
        .animator = container->Add<Animator>(Animator::Options{.states = {std::move(reveal)}})});
}

}  // namespace quillon
