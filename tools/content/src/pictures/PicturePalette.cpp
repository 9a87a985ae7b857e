/*
 * Converts 8-bit sRGB colours to Oklab, so that two colours can be compared by plain Euclidean
 * distance, and prints them as HTML hex. The costly part runs once, in the constructor; DistanceTo
 * only subtracts, so code that compares often does well to keep the converted colours.
 */
#include "tools/content/src/pictures/PicturePalette.h"

namespace quillon {
namespace {

// Undoes the sRGB gamma: 255 gives 1, while 10 gives 10 / 255 = 0.039, which is below the
// threshold and is divided by 12.92 to about 0.003.
double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

PerceivedColour::PerceivedColour(Pixel colour) {
    const double r = Linear(colour.r);
    const double g = Linear(colour.g);
    const double b = Linear(colour.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    lightness_ = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    greenRed_ = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    blueYellow_ = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
}

double PerceivedColour::DistanceTo(const PerceivedColour& other) const {
    return std::hypot(lightness_ - other.lightness_, greenRed_ - other.greenRed_, blueYellow_ - other.blueYellow_);
}

std::string HtmlColour(Pixel colour) {
    return fmt::format("#{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b);
}

}  // namespace quillon
