#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ShineEffect.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyominoCell.h"

namespace quillon {

/// A sheet in the shape of a finished colour, which lies over the field while a shine crosses it.
class ShinyTexture final : public Component {
public:
    struct Parts {
        Handle<Canvas> canvas;
        Handle<Image> rawImage;
        Handle<ShineEffect> shinyEffect;
        Seconds shinyDuration{};
    };

    explicit ShinyTexture(Parts parts) : parts_(std::move(parts)) {}

    /// The cells all lie on the field. Nothing shows yet.
    void Setup(Sprite texture, PolyCells cells);
    /// Waits for the cells' outlines to fade first.
    Task<> PlayAsync(CancellationToken token);
    void Destroy() { GetNode().Destroy(); }

private:
    Parts parts_;
    PolyCells cells_;
};

Handle<ShinyTexture> BuildShinyTexture(Node& root);

}  // namespace quillon
