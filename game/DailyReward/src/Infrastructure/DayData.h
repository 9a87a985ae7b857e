#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

/// A special day's puzzle is a limited picture.
enum class DayType : std::uint8_t { Default = 0, Special = 1 };

/// What one day of the week grants.
struct DayData {
    DayType Type = DayType::Default;
    int HintsAmount = 0;
    int XpAmount = 0;
    std::vector<std::string> Puzzles;
};

}  // namespace quillon
