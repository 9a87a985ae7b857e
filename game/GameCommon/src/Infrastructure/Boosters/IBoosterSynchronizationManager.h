#pragma once

#include "engine/tasks/Task.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

/// Sends the inventory's waiting changes to the backend: at start-up, and whenever a level's scene closes.
class IBoosterSynchronizationManager {
public:
    virtual ~IBoosterSynchronizationManager() = default;

    /// Runs the first synchronisation, and then begins to watch for closing levels.
    virtual Task<> InitializeAsync() = 0;

    /// False until one has ended, and while another runs.
    ReactiveProperty<bool> IsSynchronized{false};

    /// Never fails, and is not stopped by the token.
    virtual Task<> SynchronizeBoostersAsync(CancellationToken token) = 0;
};

}  // namespace quillon
