#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Whether the lobby's tiles show their puzzle ids. A tester sees them from the start; the options panel flips them.
class LobbyCheatModel : public TaskOwner {
public:
    explicit LobbyCheatModel(std::shared_ptr<IUserProfile> userProfile);

    /// Raised on every setting, also one that changes nothing.
    Event<> OnShowDebugNameStateChanged;

    bool IsShowDebugName() const { return isShowDebugName_; }
    void SetShowDebugName(bool show);

private:
    Task<> FollowTesterFlagAsync();

    std::shared_ptr<IUserProfile> userProfile_;
    bool isShowDebugName_ = false;
};

}  // namespace quillon
