/*
 * Holds the services behind the three reset actions. A reset first writes its new data to the
 * profile and then calls the shared last step, so a new reset should follow the same order.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/IPreferences.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Resets parts of the saved game. Each reset ends the run, so that no service goes on with what it had read.
class UserProfileCheat final : public IDebugCheat {
public:
    static constexpr auto Category = "UserProfile";

    UserProfileCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<IUserProfile> userProfile,
                     std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<IPreferences> preferences,
                     std::shared_ptr<IApplication> application)
        : console_(std::move(console)),
          userProfile_(std::move(userProfile)),
          unbiasedTime_(std::move(unbiasedTime)),
          preferences_(std::move(preferences)),
          application_(std::move(application)) {}

    // The entries it adds capture `this`, so the object must live as long as they can be pressed.
    void Initialize() override;

private:
    void ResetUserProfile();
    void ResetGameProgression();
    void ResetDailyRewardProgression();
    // To be called last, after the profile has been written, because it asks the application to
    // quit. It deletes all preferences, however small the reset that called it.
    void ClearPreferencesAndQuit();

    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<IUserProfile> userProfile_;
    // Used only by the full reset, for the time that default generic data needs.
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
