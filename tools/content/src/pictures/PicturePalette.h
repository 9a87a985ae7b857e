#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry/Color.h"

namespace quillon {

/// The colours that a pixel picture may use.
struct PicturePalette {
    std::vector<Pixel> colours;
    int firstAccent = 0;  ///< Colours from this one on may stand in a single cell, as an eye or a star does.
};

/// A colour in the Oklab space, where distance follows what the eye sees: black to white is 1.
class PerceivedColour {
public:
    explicit PerceivedColour(Pixel colour);
    double DistanceTo(const PerceivedColour& other) const;

private:
    double lightness_;
    double greenRed_;
    double blueYellow_;
};

/// "#RRGGBB"
std::string HtmlColour(Pixel colour);

}  // namespace quillon
