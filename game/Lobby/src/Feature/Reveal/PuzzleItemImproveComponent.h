#pragma once

#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

class Animator;
class Image;

/// Turns a pixel picture into its final picture, over whatever shows that picture. Unseen until then.
class PuzzleItemImproveComponent final : public BaseView {
public:
    struct Parts {
        Handle<Node> container;
        Handle<Image> pixelatedImage;
        Handle<Image> finalImage;
        /// On the container.
        Handle<Animator> animator;
    };

    explicit PuzzleItemImproveComponent(Parts parts) : parts_(std::move(parts)) {}

    /// Makes no sound. Ends early when it is stopped or disabled.
    Task<> PlayImproveAnimationAsync(Sprite pixelatedSprite, Sprite finalSprite);
    void Stop();

private:
    void OnDisable() override { Stop(); }

    Parts parts_;
};

struct PictureRevealOptions {
    /// Of the white mount around the picture.
    float border = 24;
    /// Darkens the rest of the window meanwhile, and keeps the pointer from it.
    bool dims = true;
};

/// A brush paints the final picture over the pixels, and it ends in light and confetti. `root` is the mount's
/// rectangle, and square.
Handle<PuzzleItemImproveComponent> BuildPictureReveal(Node& root, const PictureRevealOptions& options = {});

}  // namespace quillon
