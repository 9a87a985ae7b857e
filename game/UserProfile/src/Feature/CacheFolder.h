#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/shell/IApplication.h"
#include "engine/storage/SaveHealth.h"
#include "game/Antifraud/src/Infrastructure/ICachedFilesMigrator.h"
#include "game/Antifraud/src/Infrastructure/IEncryptedFilesHandler.h"

namespace quillon {

/// All that it takes to keep encrypted files on the device.
struct DeviceStorage {
    DeviceStorage(const std::shared_ptr<IApplication>& application, std::shared_ptr<IFileSystem> fileSystem,
                  std::shared_ptr<IEncryptedFilesHandler> handler, std::shared_ptr<ICachedFilesMigrator> migrator,
                  std::shared_ptr<SaveHealth> health);

    Path root;
    std::shared_ptr<IFileSystem> files;
    std::shared_ptr<IEncryptedFilesHandler> encryptedFilesHandler;
    std::shared_ptr<ICachedFilesMigrator> cachedFilesMigrator;
    /// Hears how every write went.
    std::shared_ptr<SaveHealth> health;
};

/// A folder of encrypted files, each known by its stored name or by its key: that name without the extension.
/// Trouble with the disk throws `FileError`, and never passes for an absent or a damaged file.
class CacheFolder {
public:
    CacheFolder(DeviceStorage storage, const Path& name) : storage_(std::move(storage)), path_(storage_.root / name) {}

    std::string KeyOf(std::string name) const;
    std::string StoredNameOf(const std::string& name) const { return PathOf(name).filename(); }

    /// The stored names, sorted. The plain files of older builds are encrypted on the way.
    std::vector<std::string> List() const;
    bool Exists(const std::string& name) const;

    /// Empty when the file is absent or damaged.
    std::string Read(const std::string& name) const;
    /// A failure is logged, and answers false. Either way `SaveHealth` hears of it; any thread may write.
    bool Write(const std::string& name, std::string_view text) const;
    void Remove(const std::string& name) const;
    /// Removes a damaged file, and says so.
    void Discard(const std::string& name) const;

    Path PathOf(const std::string& name) const;

private:
    /// The plain files of that key which a failed migration has left.
    std::vector<Path> PlainFilesOf(const std::string& name) const;

    DeviceStorage storage_;
    Path path_;
};

}  // namespace quillon
