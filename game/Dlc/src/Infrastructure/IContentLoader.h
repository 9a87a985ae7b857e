#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace quillon {

/// Loads downloadable assets, and holds them until they are unloaded.
class IContentLoader {
public:
    virtual ~IContentLoader() = default;

    /// From 0 to 1. Every load ends with 1, also one that failed.
    Event<float> OnAssetLoadingProgress;
    /// The bytes downloaded and the bytes in all.
    Event<std::int64_t, std::int64_t> OnAssetLoadingSizeProgress;

    virtual void UnloadAll() = 0;
    void InvokeAssetLoadingProgress(float value) const { OnAssetLoadingProgress.Raise(value); }
};

}  // namespace quillon
