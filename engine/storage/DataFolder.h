#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The folder of everything that one player's game stores: private to its owner, and locked for as long as this
/// object lives. Nothing in it depends on where it lies.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/<application>`, by default under `~/.local/share`.
    static Path DefaultPath(std::string_view application);

    /// Whether the folder at this root already holds a player's save, which the device id is the key to.
    using SaveProbe = std::function<bool(const Path& root)>;

    /// Makes what is missing. Throws `FileError` when the folder is unusable or in use, or its device id is damaged,
    /// or missing from a folder that `holdsSave`: a new id would quietly start a new game in its place.
    explicit DataFolder(const Path& root, const SaveProbe& holdsSave = {});

    /// Absolute.
    const Path& Root() const { return root_; }
    /// The persistent data path: preferences, caches and unsent changes.
    Path Device() const { return root_ / "device"; }
    /// What the local services write down.
    Path Records() const { return root_ / "records"; }

    /// Made at random once. It opens the player's account, so it is never logged.
    const std::string& DeviceId() const { return deviceId_; }

    /// The disk, with this folder's place for temporaries. Services take `IFileSystem` from the container instead,
    /// where tests can put one that fails.
    const std::shared_ptr<IFileSystem>& Files() const { return files_; }

private:
    int OpenRoot() const;
    void Lock() const;
    std::string LoadDeviceId(const SaveProbe& holdsSave) const;

    Path root_;
    std::shared_ptr<IFileSystem> files_;
    FileDescriptor lock_;
    std::string deviceId_;
};

}  // namespace quillon
