/*
 * Parses a catalogue of downloadable files and answers look-ups by key, guid or label. The
 * constructor checks every entry as it indexes it, so one bad entry refuses the whole catalogue.
 * Keys and guids lead to positions in the entry list, which does not change afterwards.
 */
#include "engine/assets/ContentCatalogue.h"

#include <algorithm>

#include "engine/assets/IDownloadableContent.h"
#include "engine/json/Json.h"

namespace quillon {
namespace {

constexpr std::int64_t LargestFile = std::int64_t{64} << 20U;

struct CatalogueFile {
    // Optional, so that a missing list is told from an empty one, which is accepted.
    std::optional<std::vector<ContentEntry>> assets;
};
BOOST_DESCRIBE_STRUCT(CatalogueFile, (), (assets))

bool IsChecksum(std::string_view text) {
    // Capitals are refused too. The cache uses this text as a file name, so no slash or dot may
    // get in.
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

ContentCatalogue::ContentCatalogue(std::string site, std::string_view json) : site_(std::move(site)) {
    try {
        auto file = FromJson<CatalogueFile>(json);
        if (!file.assets) throw ContentError("it has no \"assets\"");
        entries_ = std::move(*file.assets);
        for (std::size_t position = 0; position < entries_.size(); ++position) Index(position);
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("The catalogue {} cannot be used: {}", AddressAt(site_), error.what()));
    }
}

void ContentCatalogue::Index(std::size_t position) {
    const ContentEntry& entry = entries_[position];
    const auto require = [&](bool condition, std::string_view what) {
        if (!condition) throw ContentError(fmt::format("assets[{}] lacks {}", position, what));
    };
    require(!entry.file.empty(), "a file");
    require(entry.size > 0 && entry.size <= LargestFile, "a possible size");
    require(IsChecksum(entry.checksum), "a proper checksum");
    // Keys and guids share one map, so a guid that equals its own entry's key, or any earlier
    // name, is refused as well.
    require(!entry.key.empty() && positions_.try_emplace(entry.key, position).second, "a key of its own");
    require(!entry.guid.empty() && positions_.try_emplace(entry.guid, position).second, "a guid of its own");
}

const ContentEntry& ContentCatalogue::Find(const std::string& keyOrGuid) const {
    const auto found = positions_.find(keyOrGuid);
    if (found == positions_.end()) throw ContentError(fmt::format("No downloadable asset is named \"{}\"", keyOrGuid));
    return entries_[found->second];
}

std::vector<ContentEntry> ContentCatalogue::FindAll(const std::string& keyOrLabel) const {
    std::vector<ContentEntry> labelled;
    if (!positions_.contains(keyOrLabel)) {
        std::ranges::copy_if(entries_, std::back_inserter(labelled), [&](const ContentEntry& entry) {
            return std::ranges::count(entry.labels, keyOrLabel) > 0;
        });
    }
    // A key or guid skips the label search and yields its one entry; a name that matches nothing
    // at all makes Find throw.
    return labelled.empty() ? std::vector{Find(keyOrLabel)} : labelled;
}

}  // namespace quillon
