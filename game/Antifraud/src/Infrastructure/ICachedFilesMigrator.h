#pragma once

#include <map>
#include <string>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Deals with the plain cache files of older builds: those whose extension is ".json" or empty.
///
/// Trouble with the disk throws `FileError`. So do two plain files that differ only in their extension, before
/// any file is touched.
class ICachedFilesMigrator {
public:
    virtual ~ICachedFilesMigrator() = default;

    virtual bool CheckIfMigrationNeeded(const Path& filePath) = 0;

    /// The texts of the plain files directly in the folder, by name without extension. The files are deleted.
    virtual std::map<std::string, std::string> GetDataToMigrate(const Path& cacheFolderPath) = 0;

    /// Replaces each plain file by an encrypted one with an empty password. One that could not be replaced stays,
    /// and still needs migration: do not take it for a damaged encrypted file.
    virtual void MigrateFromOldFilesToEncrypted(const Path& cacheFolderPath) = 0;
};

}  // namespace quillon
