#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "engine/storage/SaveHealth.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

/// Opens the save error popup once in each run of trouble with the disk, over whatever is on screen. While the
/// loading screen shows, the popup is the one that offers to try again or to quit.
class SaveTroubleNotifier final : public IInitializable, public TaskOwner {
public:
    SaveTroubleNotifier(std::shared_ptr<SaveHealth> health, std::shared_ptr<INavigation> navigation)
        : health_(std::move(health)), navigation_(std::move(navigation)) {}

    void Initialize() override { WatchAsync().Detach(); }

private:
    Task<> WatchAsync();
    void Tell(const SaveHealth::Trouble& trouble);

    std::shared_ptr<SaveHealth> health_;
    std::shared_ptr<INavigation> navigation_;
};

}  // namespace quillon
