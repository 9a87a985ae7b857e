/*
 * Abandons coroutines newest first; each leaves the list when abandoned.
 */
#include "engine/tasks/TaskOwner.h"

#include "engine/tasks/Coroutine.h"

namespace quillon {

void TaskOwner::EndTasks() {
    while (!coroutines_.empty()) coroutines_.back()->Abandon();
}

}  // namespace quillon
