/*
 * Keeps downloaded files in one folder under their checksums, and turns disk errors into a logged
 * warning and an empty answer. Reading hashes the bytes again, while the check for presence does
 * not. A file reported as present can therefore still come back as nothing.
 */
#include "engine/assets/ContentCache.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

// Only a FileError is caught; the caller then gets false or an empty optional, by the callable's
// return type.
template <class Use, class Result = std::invoke_result_t<Use>>
Result UnlessTheDiskFails(Use use) {
    try {
        return use();
    } catch (const FileError& error) {
        log::Warning("The content cache is passed over: {}", error.what());
        return Result();
    }
}

}  // namespace

bool ContentCache::Has(const ContentEntry& entry) const {
    return UnlessTheDiskFails(
        [&] { return files_->Size(folder_ / entry.checksum) == static_cast<std::uintmax_t>(entry.size); });
}

std::optional<std::string> ContentCache::Read(const ContentEntry& entry) const {
    return UnlessTheDiskFails([&] {
        auto bytes = files_->Read(folder_ / entry.checksum);
        if (bytes && Checksum(*bytes) != entry.checksum) {
            log::Warning("The cached copy of {} is damaged, and is fetched again", entry.key);
            // Without this, a damaged copy of the right size would go on counting as present.
            files_->Remove(folder_ / entry.checksum);
            bytes.reset();
        }
        return bytes;
    });
}

void ContentCache::Write(const ContentEntry& entry, std::string_view bytes) const {
    UnlessTheDiskFails([&] { files_->Write(folder_ / entry.checksum, bytes); });
}

void ContentCache::Prune(const ContentCatalogue& catalogue) const {
    std::set<std::string> listed;
    for (const ContentEntry& entry : catalogue.Entries()) listed.insert(entry.checksum);
    // One error ends the whole sweep, and the files not yet reached stay.
    UnlessTheDiskFails([&] {
        for (const Path& file : files_->List(folder_)) {
            if (!listed.contains(file.filename())) files_->Remove(file);
        }
    });
}

}  // namespace quillon
