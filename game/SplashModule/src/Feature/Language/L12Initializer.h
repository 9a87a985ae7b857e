#pragma once

#include <memory>
#include <string>

#include "engine/inject/Lifecycle.h"
#include "engine/shell/IApplication.h"
#include "engine/tasks/Task.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Sets the interface language as soon as the profile and the configuration are there.
class L12Initializer final : public IInitializable, public TaskOwner {
public:
    L12Initializer(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IL12> l12,
                   std::shared_ptr<IConfigurationsManager> configurationsManager,
                   std::shared_ptr<IApplication> application)
        : userProfile_(std::move(userProfile)),
          l12_(std::move(l12)),
          configurationsManager_(std::move(configurationsManager)),
          application_(std::move(application)) {}

    void Initialize() override { InitializeAsync().Detach(); }

    /// Applies the profile's language. A profile that has none gets the device's if the game offers it, else English.
    void InitializeL12();

private:
    Task<> InitializeAsync();
    std::string ChooseLanguage() const;

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<IConfigurationsManager> configurationsManager_;
    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
