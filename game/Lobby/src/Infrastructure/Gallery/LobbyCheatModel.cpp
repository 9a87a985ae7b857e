#include "game/Lobby/src/Infrastructure/Gallery/LobbyCheatModel.h"

#include "engine/tasks/Waits.h"

namespace quillon {

LobbyCheatModel::LobbyCheatModel(std::shared_ptr<IUserProfile> userProfile) : userProfile_(std::move(userProfile)) {
    FollowTesterFlagAsync().Detach();
}

void LobbyCheatModel::SetShowDebugName(bool show) {
    isShowDebugName_ = show;
    OnShowDebugNameStateChanged.Raise();
}

Task<> LobbyCheatModel::FollowTesterFlagAsync() {
    // The wait is held by this object's own task, so it cannot outlive the profile that it reads.
    co_await WaitUntil([profile = userProfile_.get()] { return profile->Inited(); });
    SetShowDebugName(userProfile_->IsTestUser());
}

}  // namespace quillon
