/*
 * Declares the installer of the audio module, which has no private bindings and passes its module
 * name to the shared base.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

using AudioModuleInstaller = NoPrivateBindings;

class AudioModuleGlobalInstaller final : public GlobalInstallerBase<AudioModuleInstaller> {
public:
    AudioModuleGlobalInstaller() : GlobalInstallerBase("AudioModule") {}

    void InstallBindings(Container& container) override;
};

}  // namespace quillon
