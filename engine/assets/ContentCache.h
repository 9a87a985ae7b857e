#pragma once

#include <memory>
#include <optional>

#include "engine/assets/ContentCatalogue.h"
#include "engine/storage/IFileSystem.h"

namespace quillon {

/// The downloaded files on the device, each named by its checksum, so that a changed asset is simply a new one.
/// All of it can be had again: trouble with the disk is a warning, and never fails a load.
class ContentCache {
public:
    /// It is used from workers, so `files` must allow that.
    ContentCache(std::shared_ptr<IFileSystem> files, Path folder)
        : files_(std::move(files)), folder_(std::move(folder)) {}

    /// Goes by the size alone.
    bool Has(const ContentEntry& entry) const;
    /// Nothing when the file is absent or damaged.
    std::optional<std::string> Read(const ContentEntry& entry) const;
    void Write(const ContentEntry& entry, std::string_view bytes) const;
    /// Deletes what the catalogue no longer lists.
    void Prune(const ContentCatalogue& catalogue) const;

private:
    std::shared_ptr<IFileSystem> files_;
    Path folder_;
};

}  // namespace quillon
