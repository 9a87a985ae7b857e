#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/Assets/IView.h"

namespace quillon {

/// Marks a view that is spawned on a popup layer: `IPopupView<>`, or one that is handed an entity.
template <class TViewEntity = void>
class IPopupView : public IView<TViewEntity> {};

}  // namespace quillon
