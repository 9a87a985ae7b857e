#pragma once

#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/UserProfile/src/Infrastructure/Profile/GenericData.h"
#include "game/UserProfile/src/Infrastructure/Profile/GenericPuzzlesProgression.h"
#include "game/UserProfile/src/Infrastructure/Profile/SmallSections.h"

namespace quillon {

/// The player's saved state, in sections: take a copy, change it, and set the whole section back.
///
/// Copies share their lists, so a change inside a list is seen by everyone at once. Only setting saves it: in the
/// device's files in the order of the calls, behind the frames (or once `HoldWrites` ends; `WrittenAsync` tells when),
/// and on the backend with the next upload. Both throw until `Inited`.
class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual bool Inited() const = 0;
    /// Nothing before the sign-in.
    virtual std::optional<std::string> UserId() const = 0;
    /// Whether this run's sign-in made the account. Throws before the sign-in, as `UserCreationDate` does.
    virtual bool IsUserNewlyCreated() const = 0;
    virtual bool IsTestUser() const = 0;
    virtual UtcTime UserCreationDate() const = 0;

    virtual GenericData GetGenericData() const = 0;
    virtual void SetGenericData(const GenericData& section) = 0;
    virtual UserData GetUserData() const = 0;
    virtual void SetUserData(const UserData& section) = 0;
    virtual GenericPuzzlesProgression GetGenericPuzzlesProgression() const = 0;
    virtual void SetGenericPuzzlesProgression(const GenericPuzzlesProgression& section) = 0;
    virtual SettingsData GetSettingsData() const = 0;
    virtual void SetSettingsData(const SettingsData& section) = 0;
    virtual UpdatedUserData GetUpdatedUserData() const = 0;
    virtual void SetUpdatedUserData(const UpdatedUserData& section) = 0;

    /// Until the result goes, a section that is set again and again is written once, at the end. For a step that
    /// changes one section in several places: it costs one write, and a kill leaves all of it or none. Setting
    /// another section meanwhile writes the waiting one first.
    virtual Subscription HoldWrites() = 0;
    /// Ends once the device's files hold every section set so far: true, or false when the disk turned one down,
    /// which then waits in memory. What is paid out on the strength of a note in the save waits for this.
    virtual Task<bool> WrittenAsync() = 0;

    /// Loads the sections and starts the periodic upload; call it after the sign-in. A failure is logged and leaves
    /// `Inited` false.
    virtual Task<> Initialize(CancellationToken token) = 0;

    /// Sends the sections that have changed. Whatever could not be sent waits for the next time.
    virtual Task<> UploadCachedData() = 0;
};

}  // namespace quillon
