#pragma once

#include <any>
#include <optional>

#include "engine/tasks/Task.h"

namespace quillon {

/// Something loaded by key, such as a `Template<View>` or a `Sprite`. Empty when there was nothing to load.
using Asset = std::any;

/// The loaded asset as a `T`; nothing when it is absent or of another type.
template <class T>
Task<std::optional<T>> AssetAs(Task<Asset> load) {
    const Asset asset = co_await load;
    const T* value = std::any_cast<T>(&asset);
    co_return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace quillon
