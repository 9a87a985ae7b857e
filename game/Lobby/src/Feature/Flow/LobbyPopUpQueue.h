#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"

namespace quillon {

/// Plays the lobby's popup sequences, one at a time. A sequence is a pass through its steps, and another for each
/// further checkpoint that has been reached; the journey moves on at the end of a pass.
class LobbyPopUpQueue : public TaskOwner {
public:
    using Steps = std::vector<std::shared_ptr<ILobbyPopUpAnimationCaller>>;
    using StepsOfPass = std::function<Steps(bool isFirstPass)>;

    LobbyPopUpQueue(std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                    std::shared_ptr<LobbyProgressModel> lobbyProgressModel)
        : lobbyJourneyModel_(std::move(lobbyJourneyModel)), lobbyProgressModel_(std::move(lobbyProgressModel)) {}

    /// Starts after those asked for earlier. A step that fails (which is logged) or is cancelled ends the sequence
    /// and leaves the journey where it is, so that its rewards come at the next try. Only the token can make this
    /// task end as anything but a success.
    Task<> StartPopUpQueueAsync(StepsOfPass stepsOfPass, const CancellationToken& token) {
        return last_ = PlayAfter(last_, std::move(stepsOfPass), token);
    }

private:
    Task<> PlayAfter(Task<> earlier, StepsOfPass stepsOfPass, CancellationToken token);
    Task<> PlayPass(Steps steps, CancellationToken token);

    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
    Task<> last_;
};

}  // namespace quillon
