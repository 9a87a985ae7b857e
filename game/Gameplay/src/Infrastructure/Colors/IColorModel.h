#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/geometry/Color.h"

namespace quillon {

enum class ColorQueueType;
struct FieldData;

struct ColorInfo {
    /// Its place in the level's list, from 1: what cells and pieces carry.
    int originIndex = 0;
    /// Its place in the order of play, from 1: the number that the player sees.
    int fakeIndex = 0;
    Color color;
    bool isCompleted = false;
};

struct ColorChangeData {
    int pastColorIndex = 0;
    int selectedColorIndex = 0;
};

/// The colours of the level being played. Asking about one that it lacks throws.
class IColorModel {
public:
    virtual ~IColorModel() = default;

    /// With its origin index.
    Event<int> OnColorCompleted;
    Event<> OnAllColorsCompleted;

    virtual int ColorsCount() const = 0;
    /// In the order of play.
    virtual const std::vector<ColorInfo>& Colors() const = 0;

    virtual void Initialize(const FieldData& fieldData, ColorQueueType queueType, const std::string& levelId) = 0;
    virtual Color GetColorByIndex(int shapeColorIndex) const = 0;
    /// `triggerEvent` governs only `OnColorCompleted`. An unknown colour is ignored.
    virtual void CompleteColor(int originIndex, bool triggerEvent) = 0;
    virtual int GetFakeColorIndexByOrigin(int originIndex) const = 0;
    virtual bool IsAllColorsCompleted() const = 0;
};

}  // namespace quillon
