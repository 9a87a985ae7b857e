/*
 * Makes the profile's initialisation a step that can be awaited: the task ends when Initialize()
 * does, and an exception from there passes through to the caller.
 */
#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

class UserProfileCommand final : public ICommand {
public:
    explicit UserProfileCommand(std::shared_ptr<IUserProfile> userProfile) : userProfile_(std::move(userProfile)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        // Checked first, so a cancelled run doesn't touch the profile.
        cancellationToken.ThrowIfCancelled();
        co_await userProfile_->Initialize(cancellationToken);
    }

private:
    std::shared_ptr<IUserProfile> userProfile_;
};

}  // namespace quillon
