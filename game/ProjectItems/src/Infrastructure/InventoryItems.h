/*
 * Keeps the hint booster's id in one shared constant.
 */
#pragma once

namespace quillon::InventoryItems {

inline constexpr auto BoosterHintID = "boosters/hint";

}  // namespace quillon::InventoryItems
