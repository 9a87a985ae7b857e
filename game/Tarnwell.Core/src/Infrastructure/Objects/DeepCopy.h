#pragma once

#include "engine/json/Json.h"

namespace quillon::DeepCopy {

/// A copy that shares nothing with the original, not even its `SharedList`s and `shared_ptr`s. It goes by way of JSON:
/// what JSON leaves out of a record is not copied, and its pointers must form no cycle.
template <class T>
T DeepClone(const T& object) {
    return FromJson<T>(ToJson(object));
}

}  // namespace quillon::DeepCopy
