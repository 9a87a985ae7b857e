/*
 * Gathers polygons into shared vertex and index lists, and splits them into batches. Only the last
 * batch can grow, which preserves drawing order. CanJoin decides whether Add extends it or opens
 * another, and pushing or popping a stencil closes it, so masks and content never share a batch.
 */
#include "engine/render/Mesh.h"

namespace quillon {
namespace {

// Also the most that a batch of three or more textures may cover in all.
constexpr float LargeShare = 1.0F / 8;

/// The batch's count of textures when it lacks this one.
int SlotOf(const Batch& batch, const std::shared_ptr<Texture>& texture) {
    int slot = 0;
    while (slot < batch.textureCount && batch.textures[slot] != texture) ++slot;
    return slot;
}

}  // namespace

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    stencils_.clear();
    batchIsOpen_ = false;
}

void Mesh::Add(std::span<const Corner> polygon, const Brush& brush, float share) {
    if (!CanJoin(brush, share)) {
        // The depth is the number of open stencils, so content shows only where all their masks
        // overlap.
        batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size()),
                            .blurred = brush.blurred,
                            .stencilDepth = static_cast<int>(stencils_.size())});
        batchIsOpen_ = true;
        batchHasLargePolygon_ = false;
        batchShare_ = 0;
    }
    Batch& batch = batches_.back();
    batch.hasShapes |= brush.isShape;
    batchHasLargePolygon_ |= share > LargeShare;
    batchShare_ += share;

    float slot = Vertex::NoTexture;
    if (brush.texture) {
        const int found = SlotOf(batch, *brush.texture);
        // There is room for it: CanJoin has counted this texture, or the batch is new.
        if (found == batch.textureCount) batch.textures[batch.textureCount++] = *brush.texture;
        slot = static_cast<float>(found);
    }

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const auto& [pixel, point] : polygon) {
        Vertex& vertex = vertices_.emplace_back(brush.vertex);
        vertex.position = pixel;
        vertex.uv = brush.uvOrigin + point * brush.uvScale;
        vertex.point = point;
        vertex.slot = slot;
    }
    // A fan from the first corner, which is why the polygon must be convex. Four corners starting
    // at vertex 10 give 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        for (const std::uint32_t index : {first, first + corner - 1, first + corner}) indices_.push_back(index);
        batch.indexCount += 3;
    }
}

bool Mesh::CanJoin(const Brush& brush, float share) const {
    if (!batchIsOpen_) return false;
    const Batch& batch = batches_.back();
    if (batch.blurred != brush.blurred) return false;

    const bool addsTexture = brush.texture && SlotOf(batch, *brush.texture) == batch.textureCount;
    const int textureCount = batch.textureCount + (addsTexture ? 1 : 0);
    if (textureCount > (brush.blurred ? 1 : Batch::MaxTextures)) return false;

    // Software GL pays at every pixel for all that a batch's shader can do. So a large polygon shares its batch only
    // with those that need no more than it does, and a batch of many textures stays small.
    if (batchHasLargePolygon_ && (addsTexture || (brush.isShape && !batch.hasShapes))) return false;
    // A large polygon joins only if the batch would hold no texture but its own, and no shapes
    // unless it is one itself.
    if (share > LargeShare) return textureCount == (brush.texture ? 1 : 0) && (brush.isShape || !batch.hasShapes);
    return textureCount <= 2 || batchShare_ + share <= LargeShare;
}

void Mesh::PushStencil(const std::function<void()>& addMask) {
    const auto firstBatch = batches_.size();
    batchIsOpen_ = false;
    addMask();
    batchIsOpen_ = false;

    const auto mask = std::span(batches_).subspan(firstBatch);
    // These batches were added before this stencil counted as open, so they carry the outer depth:
    // the first mask raises 0 to 1.
    for (Batch& batch : mask) batch.stencil = Stencil::Raise;
    stencils_.emplace_back(mask.begin(), mask.end());
}

void Mesh::PopStencil() {
    // Needs an open stencil. The mask's index ranges are drawn again one level deeper, turning 1
    // back into 0 for the outermost mask, without new vertices.
    for (Batch& batch : stencils_.back()) {
        batch.stencil = Stencil::Lower;
        ++batch.stencilDepth;
        batches_.push_back(std::move(batch));
    }
    stencils_.pop_back();
    batchIsOpen_ = false;
}

}  // namespace quillon
