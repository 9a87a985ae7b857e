/*
 * Takes the names of newly received puzzles, and the source they came from, for analytics. It
 * shares ownership of the analytics and of the lobby's level model, so both live at least as long
 * as the service does.
 */
#pragma once

#include <memory>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IPuzzlesHandlerService.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

class PuzzlesHandlerService final : public IPuzzlesHandlerService {
public:
    PuzzlesHandlerService(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel)
        : analytics_(std::move(analytics)), lobbyLevelsModel_(std::move(lobbyLevelsModel)) {}

    void SendNewPuzzlesReceivedAnalytics(const std::vector<std::string>& puzzleNames,
                                         const std::string& source) override;

private:
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
};

}  // namespace quillon
