/*
 * Holds the level's colours as one list in the order of play, and answers for a single colour by
 * its origin index. The preferences and the random source go straight to the shuffler and are not
 * kept here.
 */
#pragma once

#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Colors/Shuffler.h"

namespace quillon {

class ColorModel final : public IColorModel {
public:
    ColorModel(std::shared_ptr<IPreferences> preferences, std::shared_ptr<Random> random)
        : shuffler_(std::move(preferences), std::move(random)) {}

    int ColorsCount() const override { return static_cast<int>(colors_.size()); }
    // Hands out the list itself and not a copy, so a caller's reference shows later changes, such
    // as a colour being completed.
    const std::vector<ColorInfo>& Colors() const override { return colors_; }

    /// A queue type that it does not know counts as `Strict`.
    void Initialize(const FieldData& fieldData, ColorQueueType queueType, const std::string& levelId) override;
    Color GetColorByIndex(int shapeColorIndex) const override;
    void CompleteColor(int originIndex, bool triggerEvent) override;
    int GetFakeColorIndexByOrigin(int originIndex) const override { return InfoOf(originIndex).fakeIndex; }
    // Not part of `IColorModel`, so it can be asked only through this type.
    bool IsColorCompleted(int originIndex) const { return InfoOf(originIndex).isCompleted; }
    bool IsAllColorsCompleted() const override;

private:
    std::vector<std::string> QueueOrder(const FieldData& fieldData, ColorQueueType queueType,
                                        const std::string& levelId) const;
    const ColorInfo& InfoOf(int originIndex) const;

    Shuffler shuffler_;
    std::vector<ColorInfo> colors_;
    bool initialized_ = false;
};

}  // namespace quillon
