/*
 * Gives typed access to the player's profile, and leaves files and uploads to `ProfileCache`.
 * `Initialize` has to succeed before sections are read or written. Getters return copies, so a
 * change counts only once it is passed to the matching setter.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Clock.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/UserProfile/src/Feature/Profile/ProfileCache.h"
#include "game/UserProfile/src/Infrastructure/Backend/ITitleData.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

class UserProfile final : public IUserProfile, public TaskOwner {
public:
    UserProfile(std::shared_ptr<PlayFabAuthModule> playFabAuthModule, std::shared_ptr<IDebugMode> debugMode,
                std::shared_ptr<ITitleData> titleData, std::shared_ptr<ProfileCache> cache,
                std::shared_ptr<IClock> clock);

    bool Inited() const override { return inited_; }
    std::optional<std::string> UserId() const override;
    bool IsUserNewlyCreated() const override;
    bool IsTestUser() const override { return isTestUser_; }
    UtcTime UserCreationDate() const override;

    GenericData GetGenericData() const override;
    void SetGenericData(const GenericData& section) override;
    UserData GetUserData() const override;
    void SetUserData(const UserData& section) override;
    GenericPuzzlesProgression GetGenericPuzzlesProgression() const override;
    void SetGenericPuzzlesProgression(const GenericPuzzlesProgression& section) override;
    SettingsData GetSettingsData() const override;
    void SetSettingsData(const SettingsData& section) override;
    UpdatedUserData GetUpdatedUserData() const override;
    void SetUpdatedUserData(const UpdatedUserData& section) override;

    // The result must be kept, as the hold ends when it goes.
    Subscription HoldWrites() override { return cache_->HoldWrites(); }
    // Waits for all holds to end too, so a caller that awaits this while keeping its own hold
    // waits forever.
    Task<bool> WrittenAsync() override { return cache_->WrittenAsync(); }

    // Returns at once after an earlier success.
    Task<> Initialize(CancellationToken token) override;
    Task<> UploadCachedData() override { return cache_->UploadAsync(); }

private:
    template <class Section>
    Section Get() const;
    template <class Section>
    void Set(const Section& section);
    void RequireInited() const;

    void Load(const ProfileCache::Sections& texts);
    Task<Seconds> GetUpdateDelayInSeconds();
    Task<> StartUpdatesLoop(Seconds period);
    void UpdateUserTesterState();

    std::shared_ptr<PlayFabAuthModule> playFabAuthModule_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<ITitleData> titleData_;
    std::shared_ptr<ProfileCache> cache_;
    std::shared_ptr<IClock> clock_;
    // Each type may occur only once, since sections are looked up by type. A new section also
    // needs its place in `Load`.
    std::tuple<GenericData, SettingsData, UserData, GenericPuzzlesProgression, UpdatedUserData, DebugInfo> items_;
    bool inited_ = false;
    // Decided during `Initialize`; until then the answer is no.
    bool isTestUser_ = false;
};

}  // namespace quillon
