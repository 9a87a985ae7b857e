#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"

namespace quillon {

struct DownloadStatus {
    std::int64_t downloadedBytes = 0;
    /// 0 until it is known, and when nothing has to be fetched.
    std::int64_t totalBytes = 0;

    /// From 0 to 1.
    float Percent() const { return totalBytes > 0 ? static_cast<float>(downloadedBytes) / totalBytes : 0; }

    bool operator==(const DownloadStatus&) const = default;
};

/// A load or a download that can be watched. Copies are the same operation.
struct ContentOperation {
    Task<Asset> task;
    /// Kept up to date while the task runs.
    std::shared_ptr<const DownloadStatus> status = std::make_shared<DownloadStatus>();
};

}  // namespace quillon
