/*
 * Words the error for a handle that cannot be used; the slot outlives its object, so the lost type
 * can still be named.
 */
#include "engine/scene/Handle.h"

#include "engine/core/TypeName.h"

namespace quillon::detail {

void ThrowDeadHandle(const Slot* slot) {
    if (!slot) throw DeadHandleError("An empty handle was used");
    throw DeadHandleError("A handle was used after its " + (slot->type ? TypeName(*slot->type) : "object") +
                          " was destroyed");
}

}  // namespace quillon::detail
