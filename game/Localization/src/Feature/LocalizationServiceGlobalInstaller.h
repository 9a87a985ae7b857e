/*
 * Declares the final installer that registers the offered languages and binds the text service for
 * the whole game.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class LocalizationServiceGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    LocalizationServiceGlobalInstaller() : GlobalInstallerBase("LocalizationService") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
