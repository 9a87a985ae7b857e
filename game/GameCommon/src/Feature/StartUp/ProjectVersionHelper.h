/*
 * Tells whether the running application is recent enough, using limits that the title data holds.
 * `CheckValidAppVersion` fetches them, compares through `AppVersionLessThen` and opens the popups
 * itself.
 */
#pragma once

#include <memory>

#include "engine/shell/IApplication.h"
#include "game/GameCommon/src/Infrastructure/IProjectVersionHelper.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/UserProfile/src/Infrastructure/Backend/ITitleData.h"

namespace quillon {

class ProjectVersionHelper final : public IProjectVersionHelper, public TaskOwner {
public:
    ProjectVersionHelper(std::shared_ptr<ITitleData> titleData, std::shared_ptr<INavigation> navigation,
                         std::shared_ptr<IApplication> application)
        : titleData_(std::move(titleData)), navigation_(std::move(navigation)), application_(std::move(application)) {}

    // False for an equal version and for an empty one.
    bool AppVersionLessThen(std::string_view version) const override;
    // False only below the minimum version. The answer does not wait for the player to close a
    // popup.
    Task<bool> CheckValidAppVersion() override;

private:
    std::shared_ptr<ITitleData> titleData_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
