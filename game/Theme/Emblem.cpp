/*
 * Builds a disc with an icon in it and hangs two coloured pieces on the disc's node, so that
 * whatever moves or scales the returned node takes them all along.
 */
#include "game/Theme/Emblem.h"

#include "game/Theme/Panels.h"
#include "game/Theme/Pictures.h"

namespace quillon::theme {

Handle<Node> Emblem(Node& content, std::string_view icon) {
    Node& disc = Panel(content, {.size = Vec2(EmblemSize), .anchor = Anchor::Top, .offset = {0, -12}},
                       {.name = "Emblem", .radius = EmblemSize / 2})
                     ->GetNode();
    Icon(disc, {.size = Vec2(160)}, icon);

    // The offsets count from the disc's middle: at 224 a piece 104 wide begins 172 out, clear of
    // the disc's edge at 140.
    const auto addPiece = [&](std::string_view key, Vec2 offset, float degrees, Color color) {
        const auto piece = Picture(disc, {.size = Vec2(104), .offset = offset}, key);
        piece->SetColor(color);
        piece->GetNode().SetRotation(degrees);
    };
    addPiece("ornaments/piece-l", {-224, -44}, 16, colors::Gold);
    addPiece("ornaments/piece-t", {224, 44}, -20, colors::Coral);
    return disc;
}

}  // namespace quillon::theme
