/*
 * Stands between the game and the file system for encrypted files, and derives passwords from the
 * path or from the signed-in player. The data folder is asked for its root once, in the
 * constructor, and is not kept, so a handler serves that one root for its lifetime.
 */
#pragma once

#include <memory>

#include "engine/storage/DataFolder.h"
#include "game/Antifraud/src/Infrastructure/IEncryptedFilesHandler.h"
#include "game/UserProfile/src/Infrastructure/IPlayFabUserIdHolder.h"

namespace quillon {

class EncryptedFilesHandler final : public IEncryptedFilesHandler {
public:
    EncryptedFilesHandler(std::shared_ptr<IFileSystem> files, std::shared_ptr<DataFolder> dataFolder,
                          std::shared_ptr<IPlayFabUserIdHolder> userIdHolder)
        : files_(std::move(files)), root_(dataFolder->Root()), userIdHolder_(std::move(userIdHolder)) {}

    std::string EncryptedFileExtension() const override;
    // Default arguments follow the static type of the call, so keep these equal to the
    // interface's.
    EncryptedFileWrite WriteEncryptedFile(const Path& filePath, std::string_view content,
                                          std::string_view password = {}) override;
    EncryptedFileContent ReadEncryptedFile(const Path& filePath, std::string_view password = {}) override;
    bool IsFileExists(const Path& filePath, std::string_view password = {}) override;
    std::string GenerateFilePassword(std::string_view fileName) const override;

private:
    std::string PlaceOf(const Path& filePath) const;

    std::shared_ptr<IFileSystem> files_;
    Path root_;
    std::shared_ptr<IPlayFabUserIdHolder> userIdHolder_;
};

}  // namespace quillon
