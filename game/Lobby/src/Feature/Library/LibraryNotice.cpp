/*
 * Puts together a square card with a picture on a round halo, a heading chosen by the caller and a
 * fixed line about the gallery below it.
 */
#include "game/Lobby/src/Feature/Library/LibraryNotice.h"

#include "engine/motion/Animator.h"
#include "game/GameCommon/src/Infrastructure/Views/LocalizedText.h"
#include "game/Theme/Theme.h"

namespace quillon {

Handle<Node> AddLibraryNotice(Node& parent, std::string name, std::string_view sprite, std::string textId) {
    using namespace theme::colors;
    const auto card = theme::Card(parent, {.size = Vec2(840)}, {.name = std::move(name)});
    Node& halo =
        theme::Panel(*card, {.size = Vec2(470), .offset = {0, 130}}, {"Halo", Paper, Corners::Round})->GetNode();
    theme::Picture(halo, {.size = Vec2(340)}, sprite);
    // Offsets count from the halo's middle. This one is about 302 away, beyond the halo's radius
    // of 235, and the other three also stand outside the disc.
    theme::Icon(halo, {.size = Vec2(84), .offset = {-262, 150}}, "sparkle", Gold);
    theme::Icon(halo, {.size = Vec2(52), .offset = {-290, -110}}, "sparkle", Teal);
    theme::Icon(halo, {.size = Vec2(56), .offset = {250, 190}}, "sparkle", Coral);
    theme::Icon(halo, {.size = Vec2(72), .offset = {286, -70}}, "sparkle", Gold);
    LocalizedText::Attach(theme::Heading(*card, {.size = {720, 160}, .offset = {0, -205}}), std::move(textId));
    LocalizedText::Attach(theme::Caption(*card, {.size = {720, 100}, .offset = {0, -340}}), "lobby/see_gallery");

    // The card grows from 0.85 to full size in 0.4 s, and `OutBack` carries it slightly past 1
    // before it settles.
    card->Add<Animator>(Animator::Options{
        .states = {{.name = "Appear", .tracks = {track::Scale(card, {{0s, 0.85F}, {0.4s, 1, Ease::OutBack}})}}}});
    card->SetActive(false);
    return card;
}

}  // namespace quillon
