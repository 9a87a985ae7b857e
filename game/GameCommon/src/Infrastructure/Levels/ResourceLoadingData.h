#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// One picture that the lobby loads.
struct ResourceLoadingData {
    std::string resourceId;
    /// Starts the load.
    std::function<Task<>()> wrappedTask;
    std::optional<CancellationSource> cancellationTokenSource;

    void CancelLoading() {
        if (cancellationTokenSource) cancellationTokenSource->Cancel();
    }
};

}  // namespace quillon
