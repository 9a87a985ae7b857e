/*
 * Binds the notification manager to its interface, cached, after the base installer's own
 * bindings. Building it also needs an `IPushService` from the container.
 */
#pragma once

#include "game/Notification/src/Feature/GameNotificationManager.h"
#include "game/Tarnwell.Core/src/Infrastructure/GlobalInstallerBase.h"

namespace quillon {

class NotificationModuleGlobalInstaller final : public GlobalInstallerBase<NoPrivateBindings> {
public:
    NotificationModuleGlobalInstaller() : GlobalInstallerBase("NotificationModule") {}

    void InstallBindings(Container& container) override {
        GlobalInstallerBase::InstallBindings(container);
        container.Bind<INotificationManager>().To<GameNotificationManager>().AsCached();
    }
};

}  // namespace quillon
