/*
 * Keeps a player's profile in memory, section by section: each section's setter replaces it whole,
 * and the matching getter returns a copy. The fields are public, so a test can prepare a state
 * before the code under test reads it, or check what that code has set. Nothing outlives the
 * object.
 */
#pragma once

#include "engine/tasks/CompletionSource.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// A profile that is loaded from the start unless the test says otherwise, and saves nothing.
class FakeUserProfile final : public IUserProfile {
public:
    bool Inited() const override { return inited; }
    std::optional<std::string> UserId() const override { return "player"; }
    bool IsUserNewlyCreated() const override { return newlyCreated; }
    bool IsTestUser() const override { return testUser; }
    UtcTime UserCreationDate() const override { return {}; }

    GenericData GetGenericData() const override { return generic; }
    void SetGenericData(const GenericData& section) override { generic = section; }
    UserData GetUserData() const override { return user; }
    void SetUserData(const UserData& section) override { user = section; }
    GenericPuzzlesProgression GetGenericPuzzlesProgression() const override { return puzzles; }
    void SetGenericPuzzlesProgression(const GenericPuzzlesProgression& section) override { puzzles = section; }
    SettingsData GetSettingsData() const override { return settings; }
    void SetSettingsData(const SettingsData& section) override { settings = section; }
    UpdatedUserData GetUpdatedUserData() const override { return updatedUser; }
    void SetUpdatedUserData(const UpdatedUserData& section) override { updatedUser = section; }

    // Holding writes has no effect here, as the setters change nothing but memory.
    Subscription HoldWrites() override { return {}; }
    // Completes at once with the flag, so a test picks the outcome by setting `written`
    // beforehand; the sections keep what was set even when it is false.
    Task<bool> WrittenAsync() override { return CompletedTask(written); }

    Task<> Initialize(CancellationToken) override { return {}; }
    Task<> UploadCachedData() override { return {}; }

    bool inited = true;
    bool testUser = false;
    bool newlyCreated = false;
    /// False for a disk that refuses what is set.
    bool written = true;
    GenericData generic;
    UserData user;
    GenericPuzzlesProgression puzzles;
    SettingsData settings;
    UpdatedUserData updatedUser;
};

}  // namespace quillon
