#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

/// A value whose listeners hear of every setting, changed or not. A null is ignored.
template <class T>
class UpdateProperty : public ObservableValue<T> {
public:
    using ObservableValue<T>::ObservableValue;

    void SetValue(T value) {
        if (!IsNull(value)) this->Store(std::move(value));
    }
};

}  // namespace quillon
