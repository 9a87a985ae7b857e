/*
 * Walks the graphics of the DrawOrder back to front and draws those that show into one list,
 * changing clip and stencils only when the scope changes. NeedsPainting compares the scene and the
 * textures in that list with what the last Paint saw, so a caller asks it first and paints when it
 * is true.
 */
#include "engine/ui/graphics/Painter.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/graphics/SpriteMask.h"

namespace quillon {
namespace {

/// Anything fainter changes no pixel.
constexpr float LeastAlpha = 0.5F / 255;

void Draw(DrawList& list, Graphic& graphic, Color color) {
    list.SetTransform(graphic.GetNode().LocalToWorld());
    graphic.Draw(list, color);
}

}  // namespace

bool Painter::NeedsPainting() {
    // The flag is added to, not overwritten, so a change seen by one call still counts in the next
    // if no Paint came between.
    sceneChanged_ |= scene_.TakeChanged();
    return sceneChanged_ || TextureVersions() != paintedVersions_;
}

const DrawList& Painter::Paint() {
    const auto& graphics = DrawOrder::Of(scene_).Graphics();
    // Before drawing, so that a graphic can ask for another frame.
    scene_.TakeChanged();
    sceneChanged_ = false;

    list_.Begin(scene_.GetViewport());
    stencils_.clear();

    const DrawScope* current = nullptr;
    for (const auto& [graphic, scope, seen] : graphics) {
        const Color color = graphic->GetColor().WithAlpha(graphic->Alpha() * scope->alpha);
        if (!seen || color.a < LeastAlpha) continue;
        if (scope != current) {
            if (scope->Clip().IsEmpty()) continue;
            OpenStencils(*scope);
            // OpenStencils leaves the clip at the whole window, so the scope's own must be set
            // after it.
            list_.SetClip(scope->Clip());
            current = scope;
        }
        Draw(list_, *graphic, color);
    }

    paintedVersions_ = TextureVersions();
    return list_;
}

void Painter::OpenStencils(const DrawScope& scope) {
    // Outer stencils common to both lists stay open: going from masks 1 and 2 to masks 1 and 3
    // pops 2 and pushes 3.
    const std::size_t shared = std::ranges::mismatch(stencils_, scope.stencils).in1 - stencils_.begin();
    for (; stencils_.size() > shared; stencils_.pop_back()) list_.PopStencil();

    // A stencil may serve later scopes with other clips, so it is drawn whole.
    list_.SetClip(scene_.GetViewport().WindowRect());
    for (const SpriteMask* mask : std::span(scope.stencils).subspan(shared)) {
        list_.PushStencil([&] {
            const Node& node = mask->GetNode();
            if (const auto graphic = node.Get<Graphic>()) return Draw(list_, *graphic, Color::White);
            list_.SetTransform(node.LocalToWorld());
            list_.AddShape(node.LocalRect(), {}, Color::White);
        });
        stencils_.push_back(mask);
    }
}

std::uint64_t Painter::TextureVersions() const {
    std::uint64_t sum = 0;
    for (const Batch& batch : list_.GetMesh().Batches()) {
        for (const auto& texture : std::span(batch.textures).first(batch.textureCount)) sum += texture->Version();
    }
    return sum;
}

}  // namespace quillon
