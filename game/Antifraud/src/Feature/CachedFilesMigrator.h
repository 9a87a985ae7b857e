/*
 * Uses the handler for encrypted files and the file system for plain ones. Nothing is remembered
 * between calls: the folder is read anew, so a migration can be repeated after a failure.
 */
#pragma once

#include <memory>

#include "game/Antifraud/src/Infrastructure/ICachedFilesMigrator.h"
#include "game/Antifraud/src/Infrastructure/IEncryptedFilesHandler.h"

namespace quillon {

class CachedFilesMigrator final : public ICachedFilesMigrator {
public:
    CachedFilesMigrator(std::shared_ptr<IEncryptedFilesHandler> encryptedFilesHandler,
                        std::shared_ptr<IFileSystem> files)
        : encryptedFilesHandler_(std::move(encryptedFilesHandler)), files_(std::move(files)) {}

    bool CheckIfMigrationNeeded(const Path& filePath) override;
    std::map<std::string, std::string> GetDataToMigrate(const Path& cacheFolderPath) override;
    void MigrateFromOldFilesToEncrypted(const Path& cacheFolderPath) override;

private:
    // Keeps the full path beside the text, since the map key has lost the extension and could not
    // name the file to remove.
    struct PlainFile {
        Path path;
        std::string text;
    };

    std::map<std::string, PlainFile> ReadPlainFiles(const Path& folder);

    std::shared_ptr<IEncryptedFilesHandler> encryptedFilesHandler_;
    std::shared_ptr<IFileSystem> files_;
};

}  // namespace quillon
