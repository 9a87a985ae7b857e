#pragma once

#include <boost/mp11/list.hpp>

#include "game/Localization/src/Infrastructure/LocalizationCollection.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Levels/PolyominoesCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardSchedulerCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/ProgressRewardCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AppsFlyerSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

/// Every configuration that the game takes. A new one is added here, and to the published batches.
using AllConsumers =
    boost::mp11::mp_list<GameSettings, AdsSettings, GameArraySettings, AppsFlyerSettings, LevelCollection,
                         PolyominoesCollection, PuzzleCollection, JourneyLevelCollection, ProgressRewardCollection,
                         DailyRewardCollection, DailyRewardSchedulerCollection, LocalizationCollection>;

}  // namespace quillon
