/*
 * Lays a picture over the middle of a finished colour and runs one shine across it. Setup has to
 * come before PlayAsync, since it stores the cells whose first one PlayAsync waits for. The canvas
 * is on only while the shine runs.
 */
#include "game/Gameplay/src/Feature/Effects/ShinyTexture.h"

#include "engine/tasks/Waits.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"

namespace quillon {

void ShinyTexture::Setup(Sprite texture, PolyCells cells) {
    parts_.canvas->SetEnabled(false);
    cells_ = std::move(cells);

    // There must be at least one cell: the first one starts the box here.
    Rect bounds = cells_.front()->NearestGridCell()->Rect().WorldRect();
    for (const auto& cell : cells_) {
        const Rect place = cell->NearestGridCell()->Rect().WorldRect();
        // Cells spanning (0, 0) to (84, 84) and (84, 0) to (168, 84) give a box centred on (84,
        // 42).
        bounds = {glm::min(bounds.min, place.min), glm::max(bounds.max, place.max)};
    }
    Node& node = GetNode();
    node.SetName("completed_texture");
    // The size is the picture's own, not that of the box, and it has to be read before the sprite
    // is moved away below.
    node.SetSize(Vec2(texture.rect.size));
    node.SetWorldPosition(bounds.Center());
    parts_.rawImage->SetSprite(std::move(texture));
}

Task<> ShinyTexture::PlayAsync(CancellationToken token) {
    // The fade begins only with the next colour, which an emoji holds back. Until then the pieces would hide the shine.
    const auto cell = cells_.front();
    // An empty `cell` ends the wait instead of being asked for its state.
    co_await WaitWhile([&] { return cell && (cell->IsGridObjectsVisible() || !cell->IsHideAnimationCompleted()); },
                       token);
    parts_.shinyEffect->Play();
    parts_.canvas->SetEnabled(true);
    co_await Delay(parts_.shinyDuration, token);
    parts_.canvas->SetEnabled(false);
}

Handle<ShinyTexture> BuildShinyTexture(Node& root) {
    // One value times both the effect and the wait in PlayAsync, so the canvas goes off as the
    // shine ends.
    constexpr Seconds Duration = 0.8s;
    root.Place({});
    return root.Add<ShinyTexture>(
        ShinyTexture::Parts{.canvas = root.Add<Canvas>(),
                            .rawImage = root.Add<Image>(Image::Options{.raycastTarget = false}),
                            .shinyEffect = root.Add<ShineEffect>(ShineEffect::Options{.duration = Duration}),
                            .shinyDuration = Duration});
}

}  // namespace quillon
