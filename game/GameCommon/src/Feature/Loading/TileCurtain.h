#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace quillon {

/// A mosaic of pieces around a heart, of any size. It spreads from the middle tile by tile, so the
/// heart is the first to come and the last to go.
class TileCurtain final : public Graphic {
public:
    TileCurtain() : Graphic(Color::White, true) {}

    /// At 0 nothing is drawn; at 1 nothing shows through.
    float Cover() const { return cover_; }
    void SetCover(float cover) { Change(cover_, cover); }

    void Draw(DrawList& list, Color color) override;

private:
    float cover_ = 0;
};

}  // namespace quillon
