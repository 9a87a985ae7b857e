#pragma once

#include "engine/core/Time.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillon {

/// A band of light that sweeps once over the image on its node, and shows only where that image covers.
/// Add it after the image. Costs three draw calls while it plays.
class ShineEffect final : public Graphic {
public:
    struct Options {
        Color color = Color::White.WithAlpha(0.7F);
        Seconds duration = 0.8s;
        /// Of the band, in units. Its edges fade over half as much.
        float width = 160;
        /// The way it travels, counter-clockwise from the right.
        float degrees = -35;
    };

    ShineEffect() : ShineEffect(Options{}) {}
    explicit ShineEffect(const Options& options) : Graphic(options.color, false), options_(options) {}
    Options CurrentOptions() const;

    /// With `reset`, both first take the band back to its start, which lies outside the image.
    void Play(bool reset = true);
    void Stop(bool reset = true);
    bool IsPlaying() const { return playing_; }

    void Draw(DrawList& list, Color color) override;

private:
    void Update() override;

    Options options_;
    float progress_ = 0;
    bool playing_ = false;
};

}  // namespace quillon
