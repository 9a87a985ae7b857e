#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Event.h"
#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"

namespace quillon {

/// The strip that shows a level's colours and how far each has come. Colours are origin indices.
class IColorProgressionHandler : public IEntryExitAnimated {
public:
    /// The colour, its `ToColorCode`, and whether an ad may follow.
    Event<int, std::string, bool> OnColorCompleted;
    Event<int> OnResetClicked;

    /// `colors` are in the order of play.
    virtual void Initialize(int currentOriginColorIndex, const std::vector<ColorInfo>& colors) = 0;
    /// A colour that it does not show is ignored.
    virtual void OnTableUpdated(int updatedColorIndex, float fillPercent) = 0;
    virtual void SelectColor(const ColorInfo& newColor) = 0;
    /// Shows every colour as the models have it.
    virtual void UpdateAllButtons() = 0;
    virtual void Dispose() = 0;
};

/// "FF7A59"
inline std::string ToColorCode(Color color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

}  // namespace quillon
