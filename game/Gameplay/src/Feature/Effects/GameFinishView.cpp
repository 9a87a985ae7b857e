/*
 * Builds the celebration of a won level as a single animation on a node that starts switched off,
 * so switching that node on is all it takes to play it. BuildGameFinish gathers the tracks of the
 * confetti, the banner and the sparkles in one list and gives it to one Animator state. All the
 * times count from the start of that state, and one group over everything fades out between Leave
 * and End.
 */
#include "game/Gameplay/src/Feature/Effects/GameFinishView.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"
#include "game/Gameplay/src/Feature/Effects/Sparkles.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

constexpr Seconds Leave = 2.2s;
constexpr Seconds End = 2.5s;
constexpr int ConfettiCount = 64;
constexpr std::array ConfettiColors{theme::colors::Gold, theme::colors::Coral, Color::Hex(0x5FD0BF),
                                    Color::Hex(0xB9A2F2), Color::Hex(0x8CC8FF)};

/// Shot from the bottom corners in turn, the same way each time.
void AddConfetti(Node& parent, std::vector<Track>& tracks) {
    // The fixed seed gives the same numbers on each build. They are drawn in order, so adding,
    // removing or moving a call of `between` changes every scrap after it.
    Random scatter(1);
    const auto between = [&](float low, float high) {
        return std::lerp(low, high, static_cast<float>(scatter.Value()));
    };
    for (int index = 0; index < ConfettiCount; ++index) {
        const float side = index % 2 == 0 ? -1 : 1;
        const Placement placement{.size = {between(18, 26), between(24, 46)}, .anchor = Anchor::Center};
        const Handle scrap =
            theme::Panel(parent, placement, {"Confetti", ConfettiColors[index % ConfettiColors.size()], 7})->GetNode();
        const Seconds start(between(0, 0.3F));
        // The top is reached between 0.5 s and 1.1 s, well before End, so the keys of the height
        // track below stay in order of time.
        const Seconds top = start + Seconds(between(0.5F, 0.8F));
        const float height = between(-100, 900);
        // Keeps a scrap hidden until its own start; otherwise it would be seen waiting before its
        // flight.
        tracks.push_back(track::Active(scrap, {{0s, false}, {start, true}}));
        // The end is mirrored by the side too: a scrap from the left starts at -560 and lands
        // between -440 and 480, so some cross the middle.
        tracks.push_back(track::X(scrap, {{start, side * 560}, {End, side * between(-480, 440), Ease::OutQuart}}));
        // A scrap that climbs to 300 and draws a drop of 700 ends at -400.
        tracks.push_back(track::Y(
            scrap, {{start, -700}, {top, height, Ease::OutCubic}, {End, height - between(500, 900), Ease::InSine}}));
        tracks.push_back(track::Rotation(scrap, {{start, 0}, {End, between(-900, 900), Ease::OutSine}}));
    }
}

}  // namespace

// The banner is built without words, so this has to run before the celebration is shown.
void GameFinishView::Inject(const std::shared_ptr<IL12>& l12) {
    SetLocalization((*l12)[LocalizationKeys::GameplayPuzzleComplete]);
}

Handle<GameFinishView> BuildGameFinish(Node& root) {
    const auto particles = root.AddChild("Particles");
    const auto group = particles->Add<CanvasGroup>(CanvasGroup::Options{.blocksRaycasts = false});
    std::vector<Track> tracks{track::Alpha(group, {{Leave, 1}, {End, 0}})};
    AddConfetti(*particles, tracks);

    // Over the tray, which is empty by now, so that the picture stays in view.
    const auto stand = particles->AddChild("Banner", {.anchor = Anchor::At({0.5F, 0.23F})});
    const auto sparkles = AddSparkles(*stand, 12, 250, 70);
    const auto banner =
        theme::Card(*stand, {.size = {860, 180}}, {.color = theme::colors::Gold, .radius = Corners::Round});
    tracks.push_back(track::Scale(banner, {{0.2s, 0}, {0.6s, 1, Ease::OutBack}}));
    tracks.push_back(track::Scale(sparkles->GetNode(), {{0.3s, 0.3F}, {1.6s, 1, Ease::OutQuart}}));
    tracks.push_back(track::Alpha(sparkles, {{0.3s, 0}, {0.4s, 1}, {1.2s, 1}, {1.8s, 0}}));

    // The list is moved away here, so whatever is to be animated must have added its tracks by
    // now.
    particles->Add<Animator>(Animator::Options{.states = {{.name = "Celebrate", .tracks = std::move(tracks)}}});
    particles->SetActive(false);
    // `delayInMilliseconds` keeps its default of 3000, half a second more than End. Moving End
    // past that would let the wait run out before the fade does.
    return root.Add<GameFinishView>(GameFinishView::Parts{.particles = particles, .winText = theme::Title(*banner)});
}

}  // namespace quillon
