/*
 * Sets the debug name switch from the tester flag once the profile has loaded, checking once a
 * frame until then.
 */
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"

#include "engine/tasks/Waits.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

LobbyCheatModel::LobbyCheatModel(std::shared_ptr<IUserProfile> userProfile) : userProfile_(std::move(userProfile)) {
    FollowTesterFlagAsync().Detach();
}

void LobbyCheatModel::SetShowDebugName(bool show) {
    isShowDebugName_ = show;
    // Raised after the value is stored, so listeners read the new one.
    OnShowDebugNameStateChanged.Raise();
}

Task<> LobbyCheatModel::FollowTesterFlagAsync() {
    while (!userProfile_->Inited()) co_await NextFrame();
    SetShowDebugName(userProfile_->IsTestUser());
}

}  // namespace quillon
