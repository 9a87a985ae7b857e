#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace quillon {

/// Makes a flat square look like a tile: a raised face, a lip below it and a glint. Its own colour is that of the
/// groove around the face.
class TileRelief final : public Graphic {
public:
    /// How far its node reaches beyond the square, so that a press just beside a piece still takes it.
    static constexpr float Reach = 14;

    struct Options {
        Color stroke = Color::Black;
        Color fill = Color::White;
    };

    TileRelief() : TileRelief(Options{}) {}
    explicit TileRelief(const Options& options) : Graphic(options.stroke, true), fill_(options.fill) {}
    Options CurrentOptions() const { return {.stroke = GetColor(), .fill = fill_}; }

    void SetFill(Color fill) { Change(fill_, fill); }

    void Draw(DrawList& list, Color color) override;

private:
    Color fill_;
};

}  // namespace quillon
