#pragma once

#include <memory>
#include <string>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

/// Applies a move to another segment that was left in the player's backend data, and takes it away from there.
class CheckAndUpdateSegmentCommand final : public ICommand {
public:
    CheckAndUpdateSegmentCommand(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IBackendClient> backend)
        : userProfile_(std::move(userProfile)), backend_(std::move(backend)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    void UpdateSegment(const std::string& segmentName);
    Task<> ClearUpdateSegmentData();

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IBackendClient> backend_;
};

}  // namespace quillon
