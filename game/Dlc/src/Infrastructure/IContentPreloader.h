#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// Brings content onto the device before it is needed.
class IContentPreloader {
public:
    virtual ~IContentPreloader() = default;

    /// From 0 to 1; not raised when there is nothing to download.
    Event<float> OnAssetLoadingProgress;

    /// A download that fails shows only in the log.
    virtual Task<> PreloadContent(std::string assetKeyOrLabel) = 0;
};

}  // namespace quillon
