/*
 * Keeps a copy of the image's pixels from the start and, on each press of P, builds a new greyed
 * sprite from it. Repeated presses therefore do not add up.
 */
#include "game/GameCommon/src/Feature/Developer/TestView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"

namespace quillon {

void TestView::Start() {
    if (const Sprite& sprite = parts_.image->GetSprite()) originPixels_ = sprite.texture->Read();
}

void TestView::Update() {
    // Without a sprite at the start the pixels stay empty and the key does nothing.
    if (!GetScene().GetInput().GetKey(Key::P).down || originPixels_.Pixels().empty()) return;

    std::vector<Color> colors;
    std::ranges::transform(originPixels_.Pixels(), std::back_inserter(colors), &Pixel::ToColor);
    ImageHelper::SetGrayScale(colors, parts_.contrast, parts_.alpha);
    Bitmap grey(originPixels_.Size());
    std::ranges::transform(colors, grey.Pixels().begin(), Pixel::From);
    parts_.image->SetSprite(Sprite::Of(std::move(grey), Filter::Nearest));

    log::Info("[QN] Norm: {}", norm_ ? "True" : "False");
    // The flag changes only the logged word: True on the first press, False on the second.
    norm_ = !norm_;
}

}  // namespace quillon
