#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "engine/shell/Application.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace quillon {

class DataFolder;
class FileWriter;
class IImageCodec;
class IPreferences;
class Window;

/// All that a game stands on, in a window or headless. A `WindowLoop` or a `HeadlessLoop` runs it.
///
/// Its container has `IApplication`, `IClock`, `Random`, `Settings`, `DataFolder`, `IFileSystem`, `FileWriter`,
/// `SaveHealth`, `IPreferences`, `EncryptedPreferences`, `Scene`, `TemplateLibrary`, `ArtLibrary`, `IImageCodec`,
/// `SoundLibrary`, `Resources` and `IAudioDevice`; when headless, the last and the clock also as `SilentAudioDevice`
/// and `VirtualClock`.
class Engine {
public:
    /// No window, no sound device, and a virtual clock; each frame waits for its workers.
    struct Headless {
        std::uint64_t seed = 0;
        UtcTime now{};
        std::chrono::seconds zoneOffset{};
    };

    struct Options {
        Application::Info application;
        std::filesystem::path dataFolder;
        Settings settings;
        Vec2Int size{540, 960};
        std::optional<Headless> headless;
        /// Whether the data folder holds a player's save; see `DataFolder`.
        std::function<bool(const std::filesystem::path& root)> holdsSave;
        /// Puts another file system in front of the disk, such as one that fails.
        std::function<std::shared_ptr<IFileSystem>(std::shared_ptr<IFileSystem> disk)> wrapFiles;
    };

    /// Throws, with a line for the player, when the data folder or the display cannot be used.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws once the engine has quit.
    Container& GetContainer() const;
    FrameLoop& GetLoop() { return loop_; }
    Scene& GetScene() const { return *scene_; }
    Application& GetApplication() const { return *application_; }
    /// Throws when headless.
    Window& GetWindow() const;

    /// Losing the focus also lets go of the pointer and the keys.
    void SetFocused(bool focused);

    /// Between frames: raises the quit event, disposes the services, ends the tasks, destroys the nodes and then the
    /// services, finishes the writes that they asked for, and saves the preferences. Only the first call counts, and
    /// the destructor makes one.
    void Quit();

private:
    void BindServices(const Options& options);
    void BindDevices(const std::optional<Headless>& headless);

    std::shared_ptr<DataFolder> dataFolder_;
    std::shared_ptr<IFileSystem> files_;
    std::shared_ptr<FileWriter> writer_;
    std::unique_ptr<Window> window_;
    FrameLoop loop_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<IImageCodec> codec_;
    std::shared_ptr<ArtLibrary> art_;
    std::shared_ptr<Scene> scene_;
    PointerRouter pointerRouter_;
    std::unique_ptr<Container> container_ = std::make_unique<Container>();
};

}  // namespace quillon
