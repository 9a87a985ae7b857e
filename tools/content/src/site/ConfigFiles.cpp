/*
 * Packs the configuration of each segment into gzipped JSON: a batch file with the full content of
 * its variants, and an entry in a common index that lists the same variants by name and version
 * only. Batch and index are filled in one loop from one computed version, so they agree. As the
 * version comes from the content, an unchanged variant keeps its version from run to run.
 */
#include "tools/content/src/site/ConfigFiles.h"

#include <nlohmann/json.hpp>

#include "engine/net/Gzip.h"
#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

using Json = nlohmann::json;

/// 52 bits of the content's hash: exact even where JSON numbers are read as doubles.
std::int64_t VersionOf(const ConfigVariant& variant) {
    // Each of the 13 hex digits holds 4 bits, so the result is at most 2^52 - 1 and can't overflow
    // stoll.
    return std::stoll(Checksum(variant.content).substr(0, 13), nullptr, 16);
}

/// The game counts every platform but Android as `ios`.
Json Properties(const SegmentSource& segment) {
    return {{"id", segment.name},
            {"weight", segment.weight},
            {"android", true},
            {"ios", true},
            {"minVersion", segment.minVersion},
            {"maxVersion", segment.maxVersion},
            {"allowedMediaSources", segment.allowedMediaSources},
            {"forceGoToSegment", segment.forceGoToSegment}};
}

}  // namespace

FileSet ConfigFiles(std::span<const SegmentSource> segments, std::span<const ConfigVariant> collections) {
    FileSet files;
    Json index = Json::array();
    for (const SegmentSource& segment : segments) {
        std::vector<ConfigVariant> variants = segment.settings;
        // `variants` is a copy, so the segment itself stays as it was. Its own settings come
        // first, then the shared collections.
        variants.insert(variants.end(), collections.begin(), collections.end());

        Json batch = Json::array();
        Json links = Json::array();
        for (const ConfigVariant& variant : variants) {
            const std::int64_t version = VersionOf(variant);
            links.push_back({{"configName", variant.config}, {"variantName", variant.name}, {"v", version}});
            batch.push_back({{"config", variant.config},
                             {"v", version},
                             {"variantName", variant.name},
                             {"variantContent", variant.content}});
        }
        files["batched/" + segment.name + ".gz"] = GzipPack(batch.dump());
        // The properties are dumped first and go in as a string, JSON within JSON, not as a nested
        // object.
        index.push_back({{"segmentName", segment.name},
                         {"linkedConfigs", links},
                         {"segmentProperties", Properties(segment).dump()}});
    }
    files["segments.gz"] = GzipPack(index.dump());
    return files;
}

}  // namespace quillon
