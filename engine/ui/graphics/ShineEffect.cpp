/*
 * Moves a band across the node's image by advancing a progress from 0 to 1 in Update, and draws it
 * through a stencil made of that image. Nothing is drawn at either end of the progress, so resting
 * there leaves no trace.
 */
#include "engine/ui/graphics/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/graphics/Image.h"

namespace quillon {

ShineEffect::Options ShineEffect::CurrentOptions() const {
    Options current = options_;
    current.color = GetColor();
    return current;
}

void ShineEffect::Play(bool reset) {
    Stop(reset);
    playing_ = true;
}

void ShineEffect::Stop(bool reset) {
    playing_ = false;
    if (reset) Change(progress_, 0.0F);
}

void ShineEffect::Update() {
    if (!playing_) return;
    // A frame of 0.016 seconds adds 0.02 at the default duration of 0.8.
    const auto step = static_cast<float>(FrameLoop::Current().Delta() / options_.duration);
    Change(progress_, std::min(1.0F, progress_ + step));
    playing_ = progress_ < 1;
}

void ShineEffect::Draw(DrawList& list, Color color) {
    const auto image = GetNode().Get<Image>();
    if (!image || progress_ <= 0 || progress_ >= 1) return;

    // In the band's space, x runs the way that it travels.
    const Rect rect = GetNode().LocalRect();
    const Affine bandToLocal = Affine::From(rect.Center(), options_.degrees, Vec2(1));
    const float width = options_.width;
    // The negative inset widens the span by the band's width: at 160, the middle starts 160
    // outside, and half the width plus a fade of 80 just reaches the edge.
    const Rect span = bandToLocal.Inverse().Bounds(rect).Inset(Insets::All(-width));
    const float middle = std::lerp(span.min.x, span.max.x, progress_);

    const Affine toPixels = list.ToPixels();
    list.PushStencil([&] { image->Draw(list, Color::White); });
    list.SetToPixels(toPixels * bandToLocal);
    list.AddShape({{middle - width / 2, span.min.y}, {middle + width / 2, span.max.y}}, {.softness = width / 2}, color);
    list.SetToPixels(toPixels);
    list.PopStencil();
}

}  // namespace quillon
