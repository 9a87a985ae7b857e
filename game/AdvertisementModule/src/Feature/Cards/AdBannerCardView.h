#pragma once

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

/// A house banner along the top of the screen. It takes no input, so it never stands in the way of a control.
class AdBannerCardView final : public BaseView {
public:
    static constexpr float Height = 120;
};

}  // namespace quillon
