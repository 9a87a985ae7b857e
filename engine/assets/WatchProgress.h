#pragma once

#include <functional>

#include "engine/assets/ContentOperation.h"

namespace quillon {

/// Looks at the operation once a frame until it is over, however it ends, and reports each time that its share has
/// grown by more than a tenth. Answers the last status that it saw.
Task<DownloadStatus> WatchProgress(ContentOperation operation, std::function<void(DownloadStatus)> report);

}  // namespace quillon
