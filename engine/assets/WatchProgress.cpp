/*
 * Polls the shared status without asking for the task's result, so a failed operation does not
 * throw here.
 */
#include "engine/assets/WatchProgress.h"

#include "engine/tasks/Waits.h"

namespace quillon {

Task<DownloadStatus> WatchProgress(ContentOperation operation, std::function<void(DownloadStatus)> report) {
    constexpr float Growth = 1.1F;
    DownloadStatus status;
    for (float reported = 0; !operation.task.IsDone();) {
        status = *operation.status;
        // After a report at 50 the next needs more than 55; zero is not reported.
        if (status.Percent() > reported * Growth) {
            reported = status.Percent();
            report(status);
        }
        co_await NextFrame();
    }
    co_return status;
}

}  // namespace quillon
