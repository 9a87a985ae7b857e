/*
 * Adds images of sprites from the scene's art library; icons and the logo take the same path as
 * other pictures and are then renamed.
 */
#include "game/Theme/Pictures.h"

#include <string>

#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"

namespace quillon::theme {

Handle<Image> Picture(Node& parent, const Placement& placement, std::string_view key) {
    const Sprite& sprite = parent.GetScene().Art().GetSprite(key);
    return parent.AddChild("Picture", OrSized(placement, sprite.Size()))
        ->Add<Image>(Image::Options{.sprite = sprite, .keepAspect = true, .raycastTarget = false});
}

Handle<Image> Icon(Node& parent, const Placement& placement, std::string_view name, Color color) {
    // Filled in before Picture sees the placement, so the 72 wins over the sprite's own size on an
    // axis that is left open.
    const auto icon = Picture(parent, OrSized(placement, Vec2(72)), "icons/" + std::string(name));
    icon->GetNode().SetName("Icon");
    icon->SetColor(color);
    return icon;
}

Handle<Image> Logo(Node& parent, const Placement& placement) {
    const auto logo = Picture(parent, placement, "logo/wordmark");
    logo->GetNode().SetName("Logo");
    return logo;
}

}  // namespace quillon::theme
