/*
 * Binds the encrypted file handler and the migrator of plain cache files as singles, straight into
 * the given container; the migrator takes the handler through its constructor.
 */
#include "game/Antifraud/src/Feature/AntiFraudModuleGlobalInstaller.h"

#include "game/Antifraud/src/Feature/CachedFilesMigrator.h"
#include "game/Antifraud/src/Feature/EncryptedFilesHandler.h"

namespace quillon {

void AntiFraudModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IEncryptedFilesHandler>().To<EncryptedFilesHandler>().AsSingle();
    container.Bind<ICachedFilesMigrator>().To<CachedFilesMigrator>().AsSingle();
}

}  // namespace quillon
