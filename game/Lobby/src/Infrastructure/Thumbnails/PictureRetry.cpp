/*
 * Runs an attempt and, while the picture is still awaited, repeats it after waits of 2, 4, 8, 16
 * and 32 seconds, then of 60 seconds, since 64 exceeds the longest wait.
 */
#include "game/Lobby/src/Infrastructure/Thumbnails/PictureRetry.h"

#include <algorithm>

#include "engine/tasks/Waits.h"

namespace quillon {

void PictureRetry::Start(std::function<Task<>()> attempt, std::function<bool()> isAwaited) {
    AskAsync(std::move(attempt), std::move(isAwaited), asking_.Restart()).Detach();
}

Task<> PictureRetry::AskAsync(std::function<Task<>()> attempt, std::function<bool()> isAwaited,
                              CancellationToken token) {
    for (Seconds wait = FirstWait;; wait = std::min(wait * 2, LongestWait)) {
        co_await attempt();
        if (token.IsCancelled() || !isAwaited()) co_return;
        co_await Delay(wait, token);
    }
}

}  // namespace quillon
