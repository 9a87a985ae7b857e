#pragma once

#include "game/DailyReward/src/Feature/Calendar/DaySlotsContainer.h"

namespace quillon {

/// Two rows of three ordinary days, and a row with the last day alone: room for a week of three or of seven.
Handle<DaySlotsContainer> BuildCalendar(Node& root, float width);

inline constexpr float CalendarHeight = 3 * 330 + 2 * 48;

}  // namespace quillon
