/*
 * Moves plain cache files to encrypted storage, or hands their texts to the caller and deletes
 * them. Both ways start with ReadPlainFiles, which goes through the whole folder before anything
 * is changed, so a name clash or a read error stops the work with the files still in place.
 */
#include "game/Antifraud/src/Feature/CachedFilesMigrator.h"

#include <fmt/format.h>

namespace quillon {
namespace {

bool HasPlainName(const Path& file) {
    return !file.has_extension() || file.extension() == ".json";
}

}  // namespace

bool CachedFilesMigrator::CheckIfMigrationNeeded(const Path& filePath) {
    return HasPlainName(filePath) && files_->FileExists(filePath);
}

std::map<std::string, std::string> CachedFilesMigrator::GetDataToMigrate(const Path& cacheFolderPath) {
    std::map<std::string, std::string> texts;
    for (auto& [key, plain] : ReadPlainFiles(cacheFolderPath)) {
        texts[key] = std::move(plain.text);
        files_->Remove(plain.path);
    }
    return texts;
}

void CachedFilesMigrator::MigrateFromOldFilesToEncrypted(const Path& cacheFolderPath) {
    for (const auto& [key, plain] : ReadPlainFiles(cacheFolderPath)) {
        // The extension is added here because reading with an empty password works by the stored
        // name only.
        const Path file = cacheFolderPath / (key + encryptedFilesHandler_->EncryptedFileExtension());
        // A plain file outlives a failed migration, and must not later replace what the game has saved since.
        const auto saved = encryptedFilesHandler_->ReadEncryptedFile(file);
        // The encrypted file could not be checked and may hold newer data, so the plain one waits
        // for another run.
        if (saved.ioError) continue;
        // Existing encrypted text wins and the plain copy is just dropped; otherwise the plain
        // file goes only after a successful write.
        if (saved.text || encryptedFilesHandler_->WriteEncryptedFile(file, plain.text)) files_->Remove(plain.path);
    }
}

std::map<std::string, CachedFilesMigrator::PlainFile> CachedFilesMigrator::ReadPlainFiles(const Path& folder) {
    std::map<std::string, PlainFile> plainFiles;
    for (const Path& file : files_->List(folder)) {
        auto text = HasPlainName(file) ? files_->Read(file) : std::nullopt;
        if (!text) continue;
        // Keys drop the extension, so "b" and "b.json" both become "b" and the second insert
        // fails. The path is copied, not moved, because the message below still needs it.
        const auto [entry, added] = plainFiles.try_emplace(file.stem(), PlainFile{file, std::move(*text)});
        if (!added) {
            throw FileError(fmt::format("Cannot migrate both {} and {}", entry->second.path.string(), file.string()));
        }
    }
    return plainFiles;
}

}  // namespace quillon
