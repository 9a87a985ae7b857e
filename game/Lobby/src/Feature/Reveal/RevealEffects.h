#pragma once

#include "engine/motion/Track.h"
#include "engine/ui/graphics/Image.h"

namespace quillon {

/// A graphic whose whole look follows from one number, which runs from 0 to 1.
class RevealEffect : public Graphic {
public:
    float Progress() const { return progress_; }
    void SetProgress(float progress) { Change(progress_, progress); }

    /// Plays the effect evenly between two moments of a clip.
    Track Between(Seconds start, Seconds end) {
        return {Handle(*this), Keyframes<float>{{start, 0}, {end, 1, Ease::Linear}}, &RevealEffect::Progress,
                &RevealEffect::SetProgress};
    }

protected:
    RevealEffect() : Graphic(Color::White, false) {}

private:
    float progress_ = 0;
};

/// Another image's picture comes in as drops of paint that swell into tiles, in a wave from the top left corner.
class PaintWave final : public RevealEffect {
public:
    PaintWave(Handle<Image> picture, float cornerRadius) : picture_(std::move(picture)), cornerRadius_(cornerRadius) {}
    void Draw(DrawList& list, Color color) override;

private:
    void DrawTile(DrawList& list, Vec2Int tile, float age, Color color) const;

    Handle<Image> picture_;
    float cornerRadius_;
};

/// Sparkles and little tiles fly out from the edges of its node, and fall.
class ConfettiBurst final : public RevealEffect {
public:
    void Draw(DrawList& list, Color color) override;
};

}  // namespace quillon
