/*
 * Copies a pending segment name from the updated user data into the profile, then asks the backend
 * to delete the request. The profile is changed first and the deletion runs detached, so start-up
 * doesn't wait for the network.
 */
#include "game/SplashModule/src/Feature/Segments/CheckAndUpdateSegmentCommand.h"

#include "engine/core/Log.h"

namespace quillon {

Task<> CheckAndUpdateSegmentCommand::ExecuteAsync(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    const std::string newSegmentName = userProfile_->GetUpdatedUserData().newSegmentName.value_or("");
    if (newSegmentName.empty()) co_return;
    UpdateSegment(newSegmentName);
    ClearUpdateSegmentData().Detach();
}

void CheckAndUpdateSegmentCommand::UpdateSegment(const std::string& segmentName) {
    UserData userData = userProfile_->GetUserData();
    // An equal name needs no write, but the caller still clears the request.
    if (userData.segmentName == segmentName) return;
    userData.segmentName = segmentName;
    userProfile_->SetUserData(userData);
}

Task<> CheckAndUpdateSegmentCommand::ClearUpdateSegmentData() {
    try {
        // The empty optional stands for deleting the section, not for storing an empty value.
        co_await backend_->UpdateUserDataAsync({{UpdatedUserData::SectionName, std::nullopt}});
        log::Info("UpdateUserData was successfully deleted");
    } catch (const BackendError& error) {
        // The failure is just logged. If the section is still there at a later launch, the same
        // name is applied again, which changes nothing while the player is still in that segment.
        log::Warning("{}", error.what());
    }
}

}  // namespace quillon
