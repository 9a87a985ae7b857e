/*
 * Binds the audio manager and the clip loader as single instances, and registers the builder of
 * the audio node under the key that AudioResources declares for its template.
 */
#include "game/AudioModule/src/Feature/AudioModuleGlobalInstaller.h"

#include "game/AudioModule/src/Feature/AudioManager.h"
#include "game/AudioModule/src/Feature/AudioResourceLoader.h"

namespace quillon {

void AudioModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IAudioManager>().To<AudioManager>().AsSingle();
    container.Bind<IAudioResourceLoader>().To<AudioResourceLoader>().AsSingle();
    RegisterTemplate(container, AudioResources::TemplateKey, BuildAudioResources);
}

}  // namespace quillon
