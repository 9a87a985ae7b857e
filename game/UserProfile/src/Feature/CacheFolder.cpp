/*
 * Keeps a folder of encrypted files under the application's persistent data path and copes with
 * the plain files that may still lie in it. PathOf turns a key or a stored name into the encrypted
 * file's path, so both spellings reach the same file for reads, writes and removals. PlainFilesOf
 * finds what migration has left of the same key, and Exists, Read and Remove take that into
 * account.
 */
#include "game/UserProfile/src/Feature/CacheFolder.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace quillon {

DeviceStorage::DeviceStorage(const std::shared_ptr<IApplication>& application, std::shared_ptr<IFileSystem> fileSystem,
                             std::shared_ptr<IEncryptedFilesHandler> handler,
                             std::shared_ptr<ICachedFilesMigrator> migrator, std::shared_ptr<SaveHealth> health)
    : root(application->PersistentDataPath()),
      files(std::move(fileSystem)),
      encryptedFilesHandler(std::move(handler)),
      cachedFilesMigrator(std::move(migrator)),
      health(std::move(health)) {}

std::string CacheFolder::KeyOf(std::string name) const {
    const std::string extension = storage_.encryptedFilesHandler->EncryptedFileExtension();
    // A name that is already a key comes back unchanged.
    if (name.ends_with(extension)) name.resize(name.size() - extension.size());
    return name;
}

std::vector<std::string> CacheFolder::List() const {
    std::set<std::string> names;
    bool anyPlain = false;
    for (const Path& file : storage_.files->List(path_)) {
        const bool plain = storage_.cachedFilesMigrator->CheckIfMigrationNeeded(file);
        // A plain file gives its stem, to which StoredNameOf adds the encrypted extension. So
        // "12.json" and its encrypted copy become one entry in the set.
        names.insert(StoredNameOf(plain ? file.stem() : file.filename()));
        anyPlain |= plain;
    }
    // The names are gathered beforehand, so a plain file that the migration leaves behind is still
    // listed.
    if (anyPlain) log::Guard([this] { storage_.cachedFilesMigrator->MigrateFromOldFilesToEncrypted(path_); });
    return {names.begin(), names.end()};
}

bool CacheFolder::Exists(const std::string& name) const {
    return storage_.encryptedFilesHandler->IsFileExists(PathOf(name)) || !PlainFilesOf(name).empty();
}

std::string CacheFolder::Read(const std::string& name) const {
    auto content = storage_.encryptedFilesHandler->ReadEncryptedFile(PathOf(name));
    if (content.text) return std::move(*content.text);
    // Empty text would pass for an absent or damaged file, so a disk error or a plain file still
    // waiting for migration throws instead.
    if (content.ioError || !PlainFilesOf(name).empty()) throw FileError("Cannot read " + PathOf(name).string());
    return {};
}

bool CacheFolder::Write(const std::string& name, std::string_view text) const {
    const EncryptedFileWrite write = storage_.encryptedFilesHandler->WriteEncryptedFile(PathOf(name), text);
    if (write) {
        // Health is reported for the folder's path, not for the single file.
        storage_.health->Written(path_.string());
    } else {
        storage_.health->Failed(path_.string(), write.error);
    }
    return write.written;
}

void CacheFolder::Remove(const std::string& name) const {
    // A plain file that outlived its encrypted copy would be migrated again, and come back.
    for (const Path& plain : PlainFilesOf(name)) storage_.files->Remove(plain);
    storage_.files->Remove(PathOf(name));
}

void CacheFolder::Discard(const std::string& name) const {
    if (!Exists(name)) return;
    Remove(name);
    log::Warning("File {} has been deleted", PathOf(name).string());
}

Path CacheFolder::PathOf(const std::string& name) const {
    Path file = path_ / name;
    // Any extension counts, so a key such as "a.b" would not get the encrypted one.
    if (!file.has_extension()) file += storage_.encryptedFilesHandler->EncryptedFileExtension();
    return file;
}

std::vector<Path> CacheFolder::PlainFilesOf(const std::string& name) const {
    std::vector<Path> files{path_ / KeyOf(name), path_ / (KeyOf(name) + ".json")};
    // Both spellings are candidates, and those that the migrator no longer wants, absent files
    // included, are dropped.
    std::erase_if(files,
                  [this](const Path& file) { return !storage_.cachedFilesMigrator->CheckIfMigrationNeeded(file); });
    return files;
}

}  // namespace quillon
