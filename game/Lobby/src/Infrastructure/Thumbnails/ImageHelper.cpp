#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"

namespace quillon::ImageHelper {

void SetGrayScale(std::span<Color> pixels, float contrastScaler, float alpha) {
    const float red = contrastScaler * 0.299F;
    const float green = contrastScaler * 0.587F;
    const float blue = contrastScaler * 0.114F;
    for (Color& pixel : pixels) {
        if (pixel.a == 0) continue;
        const float grey = red * pixel.r + green * pixel.g + blue * pixel.b;
        pixel = {grey, grey, grey, alpha};
    }
}

}  // namespace quillon::ImageHelper
