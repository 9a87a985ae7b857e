/*
 * Binds the downloadable content, its error handler and the loaders built on it. The content
 * itself is single, so loaders share one cache, while the loaders are transient and keep their own
 * events and held assets.
 */
#include "game/Dlc/src/Feature/DlcModuleGlobalInstaller.h"

#include "engine/assets/DownloadableContent.h"
#include "engine/net/IHttpClient.h"
#include "engine/render/IImageCodec.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/DataFolder.h"
#include "game/Dlc/src/Feature/BundlesExceptionsHandler.h"
#include "game/Dlc/src/Feature/ContentPreloader.h"
#include "game/Dlc/src/Feature/SceneObjectsContentLoader.h"
#include "game/Dlc/src/Feature/SpritesContentLoader.h"
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {
namespace {

auto CreateContent(Container& container) {
    const auto dataFolder = container.Resolve<DataFolder>();
    // The address is given as a function, so it is asked for when the content calls it and not
    // fixed at creation. The cache goes into the "content" folder under the device data folder.
    return container.Instantiate<DownloadableContent>(
        [paths = container.Resolve<RemoteLoadPathProvider>()] { return paths->CdnUrl(); },
        ContentCache(container.Resolve<IFileSystem>(), dataFolder->Device() / "content"));
}

}  // namespace

void DlcModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<RemoteLoadPathProvider>().ToSelf().AsSingle();
    container.Bind<IDownloadableContent>().ToFactory(CreateContent).AsSingle();
    // NonLazy, because the handler has to be created without anyone asking for it.
    container.Bind<IInitializable>().To<BundlesExceptionsHandler>().AsSingle().NonLazy();
    // Transient, so that UnloadAll on one user's loader leaves the sprites held by another's
    // alone.
    container.Bind<ISpritesContentLoader>().To<SpritesContentLoader>().AsTransient();
    container.Bind<ISceneObjectsContentLoader>().To<SceneObjectsContentLoader>().AsTransient();
    container.Bind<IContentPreloader>().To<ContentPreloader>().AsTransient();
}

}  // namespace quillon
