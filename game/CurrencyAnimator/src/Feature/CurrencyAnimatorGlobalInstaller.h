#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using CurrencyAnimatorInstaller = NoPrivateBindings;

/// Binds nothing: each animator is a part of the view that holds it.
class CurrencyAnimatorGlobalInstaller final : public GlobalInstallerBase<CurrencyAnimatorInstaller> {
public:
    CurrencyAnimatorGlobalInstaller() : GlobalInstallerBase("CurrencyAnimator") {}
};

}  // namespace quillon
