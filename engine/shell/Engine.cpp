/*
 * Builds what a game runs on, binds it into the container, and takes it down again in a fixed
 * order. The constructor makes the parts that the engine itself needs and shares them with the
 * container, so game code and engine work on the same instances. Headless options replace the
 * window, clock, sound device and random seed; the other services are bound the same way in both
 * cases. After `Quit` the container is gone, while the scene and the application can still be
 * reached.
 */
#include "engine/shell/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ArtLibrary.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/shell/sdl/SdlAudioDevice.h"
#include "engine/shell/sdl/SdlFontFace.h"
#include "engine/shell/sdl/SdlImageCodec.h"
#include "engine/shell/sdl/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveHealth.h"
#include "engine/storage/UserFolders.h"
#include "engine/storage/crypto/EncryptedPreferences.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

Path ResourcesFolder() {
    return ShareFolder() / "resources";
}

std::unique_ptr<Window> OpenWindow(const Engine::Options& options) {
    if (options.headless) return nullptr;
    return std::make_unique<Window>(Window::Options{.title = options.application.title, .size = options.size});
}

}  // namespace

// Members are made in the order of their declaration in the class, and later ones use earlier
// ones: the files need the data folder, the scene needs the loop and the art. The data folder
// comes before the window, so a folder that cannot be used throws before a window opens. The
// container is made last but still before this body, which fills it.
Engine::Engine(const Options& options)
    : dataFolder_(std::make_shared<DataFolder>(options.dataFolder, options.holdsSave)),
      files_(options.wrapFiles ? options.wrapFiles(dataFolder_->Files()) : dataFolder_->Files()),
      writer_(std::make_shared<FileWriter>()),
      window_(OpenWindow(options)),
      preferences_(std::make_shared<Preferences>(files_, dataFolder_->Device() / "preferences.json")),
      application_(std::make_shared<Application>(options.application, dataFolder_->Device())),
      codec_(std::make_shared<SdlImageCodec>()),
      art_(std::make_shared<ArtLibrary>(ResourcesFolder(), codec_, OpenSdlFontFace)),
      scene_(std::make_shared<Scene>(loop_, art_)),
      pointerRouter_(loop_, *scene_) {
    // With a window, the size comes from its own pixels and not from the size that was asked for.
    scene_->SetViewport(Viewport(window_ ? window_->PixelSize() : options.size));
    loop_.GetWorkers().SetLockstep(options.headless.has_value());
    BindDevices(options.headless);
    BindServices(options);
}

Engine::~Engine() {
    Quit();
}

void Engine::BindDevices(const std::optional<Headless>& headless) {
    if (headless) {
        const auto clock = std::make_shared<VirtualClock>(headless->now, headless->zoneOffset);
        // One clock serves both bindings and the silent sound device, so whoever advances it
        // through `VirtualClock` moves the time that `IClock` users see.
        container_->Bind<IClock, VirtualClock>().ToInstance(clock);
        container_->Bind<IAudioDevice, SilentAudioDevice>().ToInstance(std::make_shared<SilentAudioDevice>(clock));
    } else {
        container_->Bind<IClock>().ToInstance(std::make_shared<SystemClock>());
        container_->Bind<IAudioDevice>().ToInstance(std::make_shared<SdlAudioDevice>());
    }
    // A given seed makes a headless run's random numbers repeatable; a windowed run gets a fresh
    // one.
    container_->Bind<Random>().ToInstance(std::make_shared<Random>(headless ? headless->seed : Random::FreshSeed()));
}

// The engine keeps its own share of the writer and the preferences, because `Quit` still needs
// both after the container is destroyed. `Resources` is the one service here that the container
// makes for itself.
void Engine::BindServices(const Options& options) {
    container_->Bind<IApplication>().ToInstance(application_);
    container_->Bind<Settings>().ToInstance(std::make_shared<Settings>(options.settings));
    container_->Bind<DataFolder>().ToInstance(dataFolder_);
    container_->Bind<IFileSystem>().ToInstance(files_);
    container_->Bind<FileWriter>().ToInstance(writer_);
    container_->Bind<SaveHealth>().ToInstance(std::make_shared<SaveHealth>(dataFolder_->Root()));
    container_->Bind<IPreferences>().ToInstance(preferences_);
    // Built on the same preferences object that is bound above, not on a second one over the same
    // file.
    container_->Bind<EncryptedPreferences>().ToInstance(
        std::make_shared<EncryptedPreferences>(preferences_, dataFolder_->DeviceId()));
    container_->Bind<Scene>().ToInstance(scene_);
    container_->Bind<TemplateLibrary>().ToInstance(std::make_shared<TemplateLibrary>());
    container_->Bind<ArtLibrary>().ToInstance(art_);
    container_->Bind<IImageCodec>().ToInstance(codec_);
    container_->Bind<SoundLibrary>().ToInstance(std::make_shared<SoundLibrary>(ResourcesFolder()));
    container_->Bind<Resources>().ToSelf().AsSingle();
}

Container& Engine::GetContainer() const {
    if (!container_) throw std::logic_error("The engine has quit");
    return *container_;
}

Window& Engine::GetWindow() const {
    if (!window_) throw std::logic_error("A headless engine has no window");
    return *window_;
}

void Engine::SetFocused(bool focused) {
    // Releases are fed before the event is raised, and on each call with false, even if the focus
    // was already lost.
    if (!focused) scene_->GetInput().FeedReleaseOfAll();
    application_->SetFocused(focused);
}

void Engine::Quit() {
    // The container doubles as the mark of a finished quit: once it is null, a further call, such
    // as the destructor's, does nothing.
    if (!container_) return;
    application_->Quit();
    // A listener that throws is logged, so the rest of the shutdown still happens.
    log::Guard([this] { application_->OnQuit.Raise(); });
    container_->Dispose();

    // Nodes and services may start tasks as they go. Those end too, before what they could touch.
    loop_.Stop();
    scene_->Clear();
    loop_.Stop();
    // Drops the services that only the container held, and makes `GetContainer` throw from here
    // on.
    container_.reset();
    loop_.Stop();
    // Flushing waits until the services and the last tasks are gone, since each of them could
    // still have asked for a write.
    writer_->Flush();
    preferences_->Save();
}

}  // namespace quillon
