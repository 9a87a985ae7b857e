#include "game/Dlc/src/Feature/DlcModuleGlobalInstaller.h"

#include "engine/assets/DownloadableContent.h"
#include "engine/net/IHttpClient.h"
#include "engine/render/IImageCodec.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/DataFolder.h"
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {
namespace {

auto CreateContent(Container& container) {
    const auto dataFolder = container.Resolve<DataFolder>();
    return container.Instantiate<DownloadableContent>(
        [paths = container.Resolve<RemoteLoadPathProvider>()] { return paths->CdnUrl(); },
        ContentCache(dataFolder->Files(), dataFolder->Device() / "content"));
}

}  // namespace

void DlcModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<RemoteLoadPathProvider>().ToSelf().AsSingle();
    container.Bind<IDownloadableContent>().ToFactory(CreateContent).AsSingle();
}

}  // namespace quillon
