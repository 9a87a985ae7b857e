#pragma once

#include "game/DailyReward/src/Feature/Popup/DailyRewardViews.h"

namespace quillon {

/// The calendar over a dimmed screen, with the layer on which its rewards fly.
Handle<DailyRewardBaseView> BuildDailyRewardPopup(Node& root);

}  // namespace quillon
