#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Gives a new account its first data at once. Everyone else's waits for the periodic upload.
class UploadUserDataCommand final : public ICommand {
public:
    explicit UploadUserDataCommand(std::shared_ptr<IUserProfile> userProfile) : userProfile_(std::move(userProfile)) {}

    Task<> ExecuteAsync(CancellationToken) override {
        if (userProfile_->IsUserNewlyCreated()) co_await userProfile_->UploadCachedData();
    }

private:
    std::shared_ptr<IUserProfile> userProfile_;
};

}  // namespace quillon
