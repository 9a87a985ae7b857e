#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace quillon {

struct ContentEntry {
    std::string key;
    std::string guid;
    /// Relative to the catalogue.
    std::string file;
    std::int64_t size = 0;
    /// The file's `Checksum`, which is also its name in the cache.
    std::string checksum;
    /// "nearest" for pixel art.
    std::string filter;
    /// Names that many entries may share, to be downloaded together.
    std::vector<std::string> labels;
};
BOOST_DESCRIBE_STRUCT(ContentEntry, (), (key, guid, file, size, checksum, filter, labels))

/// What a content site offers.
class ContentCatalogue {
public:
    static std::string AddressAt(const std::string& site) { return site + "/catalog.json"; }

    /// Throws a `ContentError` that names the catalogue and the fault.
    ContentCatalogue(std::string site, std::string_view json);

    std::span<const ContentEntry> Entries() const { return entries_; }
    std::string AddressOf(const ContentEntry& entry) const { return site_ + "/" + entry.file; }

    // A name that nothing has is a `ContentError`.
    const ContentEntry& Find(const std::string& keyOrGuid) const;
    std::vector<ContentEntry> FindAll(const std::string& keyOrLabel) const;

private:
    void Index(std::size_t position);

    std::string site_;
    std::vector<ContentEntry> entries_;
    /// By key and by guid.
    std::map<std::string, std::size_t> positions_;
};

}  // namespace quillon
