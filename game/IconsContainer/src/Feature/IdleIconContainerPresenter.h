#pragma once

#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"

namespace quillon {

/// An overlay that holds no icon yet: its route opens and stays open, and shows nothing.
class IdleIconContainerPresenter final : public NavigationRoutePresenter {};

}  // namespace quillon
