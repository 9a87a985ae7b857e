/*
 * Runs a card while it is enabled: it holds the input, and the close button, the proceed button
 * and the back key all complete the same dismissal.
 */
#include "game/AdvertisementModule/src/Feature/Cards/AdCardView.h"

#include <cmath>

#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace quillon {
Task<> AdCardView::PlayAsync(Seconds length) {
    const auto show = [this, length](float played) {
        if (parts_.progress) parts_.progress->SetValue(played);
        // Rounded up, so the last second reads 1: with 5 s and 0.9 played, 0.5 shows as 1.
        if (parts_.countdown)
            parts_.countdown->SetText(std::to_string(static_cast<int>(std::ceil(length.count() * (1 - played)))));
    };
    co_await tween::Value(0, 1, length, show).SetEase(Ease::Linear).SetOwner(GetNode());
}

void AdCardView::OnEnable() {
    hold_ = GetScene().GetInput().Hold(Handle(GetNode()));
    for (const auto& button : {parts_.close, parts_.proceed}) {
        if (button) clicks_ += button->OnClick.Subscribe([this] { dismissed_.SetResult(); });
    }
}

void AdCardView::OnDisable() {
    // Enabling subscribes again, so clicks left here would be heard twice.
    clicks_.Clear();
    hold_.Release();
}

void AdCardView::Update() {
    if (hold_.GetKey(Key::Back).down) dismissed_.SetResult();
}

}  // namespace quillon
