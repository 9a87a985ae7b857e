#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace quillon {

class IUserProfile;

/// Whether the lobby's tiles show their puzzle's id. It starts off, follows the profile's tester flag once the profile
/// has loaded, and the debug panel flips it.
class LobbyCheatModel : public TaskOwner {
public:
    explicit LobbyCheatModel(std::shared_ptr<IUserProfile> userProfile);

    /// Whenever the switch is set, also to the value it had.
    Event<> OnShowDebugNameStateChanged;

    bool IsShowDebugName() const { return isShowDebugName_; }
    void SetShowDebugName(bool show);

private:
    Task<> FollowTesterFlagAsync();

    std::shared_ptr<IUserProfile> userProfile_;
    bool isShowDebugName_ = false;
};

}  // namespace quillon
