/*
 * Declares a cheat made of a segment selector and an action that applies it. Choosing in the
 * selector changes only this object; the profile and the configurations follow when the action
 * runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/console/OptionsConsole.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Moves the player to another configuration segment for the rest of the run, and for good in the profile.
class SegmentCheat final : public IDebugCheat, public TaskOwner {
public:
    static constexpr auto Category = "UserProfile";

    SegmentCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<IConfigurationsManager> configurationsManager,
                 std::shared_ptr<IUserProfile> userProfile)
        : console_(std::move(console)),
          configurationsManager_(std::move(configurationsManager)),
          userProfile_(std::move(userProfile)) {}

    void Initialize() override;

    // Refers to the live selector, so the result changes with the tester's choice.
    const OptionSelector& SegmentSelector() const { return segmentSelector_; }

private:
    Task<> SelectSegmentAsync();

    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<IConfigurationsManager> configurationsManager_;
    std::shared_ptr<IUserProfile> userProfile_;
    // Default-made until Initialize fills it with the segment names and the player's current one.
    OptionSelector segmentSelector_;
    // Empty until the first selection. It is kept between selections so that the next one can
    // cancel a load still under way.
    std::optional<CancellationSource> loading_;
};

}  // namespace quillon
