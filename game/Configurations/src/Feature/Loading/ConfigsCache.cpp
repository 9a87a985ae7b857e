#include "game/Configurations/src/Feature/Loading/ConfigsCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace quillon {
namespace {

/// The cached segments file is an object around the downloaded array.
struct Segments {
    std::vector<quillon::SegmentFileElement> SegmentFileElement;
};
BOOST_DESCRIBE_STRUCT(Segments, (), (SegmentFileElement))

/// Longer names are refused by the file systems that the game runs on.
constexpr std::size_t LongestFileName = 255;

bool Names(const LinkedConfigVariant& link, const BatchedConfig& entry) {
    return link.configName == entry.config && link.variantName == entry.variantName;
}

}  // namespace

ConfigsCache::ConfigsCache(const std::shared_ptr<IApplication>& application, std::shared_ptr<IFileSystem> files,
                           std::shared_ptr<IEncryptedFilesHandler> encrypted,
                           std::shared_ptr<ICachedFilesMigrator> migrator)
    : folder_(application->PersistentDataPath() / "Configs"),
      files_(std::move(files)),
      encrypted_(std::move(encrypted)),
      migrator_(std::move(migrator)) {}

void ConfigsCache::MigrateFromOldFilesToEncrypted() {
    if (!migrator_->CheckIfMigrationNeeded(folder_ / "segments.json")) return;
    for (const auto& [stem, text] : migrator_->GetDataToMigrate(folder_)) Write(FileNamed(stem), text);
}

std::vector<BatchedConfig> ConfigsCache::Reconcile(std::string_view segmentsText, const SegmentFileElement* segment,
                                                   std::vector<BatchedConfig> downloaded) {
    std::erase_if(downloaded, [this](const BatchedConfig& entry) {
        if (HasSafeFileName(entry.config, entry.variantName)) return false;
        log::Error(
            "[Configurations] Config {:?} with variant {:?} cannot be the name of a cache file, so it is skipped",
            entry.config, entry.variantName);
        return true;
    });
    if (!NeedToRewriteLocalCache(segment, downloaded)) return ReadCopiesOf(downloaded);

    Write(FileNamed("segments"), fmt::format(R"({{"SegmentFileElement": {}}})", segmentsText));
    for (const auto& entry : downloaded) Write(VariantFile(entry), ToJson(entry));
    return downloaded;
}

void ConfigsCache::CleanupStoredData() {
    // A cache that cannot be deleted must not keep the player from what was downloaded.
    log::Guard([this] { files_->Remove(folder_); });
}

bool ConfigsCache::NeedToRewriteLocalCache(const SegmentFileElement* segment,
                                           const std::vector<BatchedConfig>& downloaded) {
    if (!segment) return true;
    try {
        if (HasSegment(segment->segmentName) && !ContainsOutdatedLocalConfigs(*segment, downloaded)) return false;
    } catch (const std::exception& error) {
        log::Info("[Configurations] The cache cannot be used: {}", error.what());
    }
    CleanupStoredData();
    return true;
}

bool ConfigsCache::HasSegment(std::string_view segmentName) {
    const std::string text = Read(FileNamed("segments"));
    if (text.empty()) return false;
    const auto cached = FromJson<Segments>(text).SegmentFileElement;
    return std::ranges::find(cached, segmentName, &SegmentFileElement::segmentName) != cached.end();
}

bool ConfigsCache::ContainsOutdatedLocalConfigs(const SegmentFileElement& segment,
                                                const std::vector<BatchedConfig>& downloaded) {
    if (!segment.linkedConfigs) return true;

    // A variant that can have no cache file was left out of the download, and cannot make the cache outdated.
    auto expected = *segment.linkedConfigs;
    std::erase_if(expected, [this](const auto& link) { return !HasSafeFileName(link.configName, link.variantName); });
    for (const auto& entry : downloaded) {
        if (std::ranges::none_of(expected, [&](const auto& link) { return Names(link, entry); })) {
            expected.push_back({.configName = entry.config, .variantName = entry.variantName, .v = entry.v});
        }
    }
    return std::ranges::any_of(expected, [&](const LinkedConfigVariant& link) {
        const auto entry = std::ranges::find_if(downloaded, [&](const auto& each) { return Names(link, each); });
        if (entry == downloaded.end() || entry->v < link.v) return true;
        const std::string text = Read(CachedFileOf(*entry));
        if (text.empty()) return true;
        const auto cached = FromJson<BatchedConfig>(text);
        return !Names(link, cached) || cached.v != link.v;
    });
}

std::vector<BatchedConfig> ConfigsCache::ReadCopiesOf(const std::vector<BatchedConfig>& downloaded) {
    std::vector<BatchedConfig> copies;
    for (const auto& entry : downloaded) {
        const Path file = CachedFileOf(entry);
        if (const std::string text = Read(file); !text.empty()) {
            copies.push_back(FromJson<BatchedConfig>(text));
            continue;
        }
        log::Warning("Cached data for {} either failed to read or empty", file.filename().string());
        if (!files_->FileExists(file)) continue;
        files_->Remove(file);
        log::Info("File {} has been deleted", file.string());
    }
    return copies;
}

bool ConfigsCache::HasSafeFileName(std::string_view config, std::string_view variant) const {
    const std::string name = fmt::format("{}_{}{}", config, variant, encrypted_->EncryptedFileExtension());
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           name.size() <= LongestFileName;
}

Path ConfigsCache::FileNamed(const std::string& stem) const {
    return folder_ / (stem + encrypted_->EncryptedFileExtension());
}

Path ConfigsCache::VariantFile(const BatchedConfig& entry) const {
    return FileNamed(entry.config + "_" + entry.variantName);
}

// Older builds kept one file for a whole configuration.
Path ConfigsCache::CachedFileOf(const BatchedConfig& entry) const {
    const Path file = VariantFile(entry);
    return encrypted_->IsFileExists(file) ? file : FileNamed(entry.config);
}

std::string ConfigsCache::Read(const Path& file) const {
    return encrypted_->ReadEncryptedFile(file, encrypted_->GenerateFilePassword(file.filename().string()))
        .text.value_or("");
}

void ConfigsCache::Write(const Path& file, std::string_view text) {
    encrypted_->WriteEncryptedFile(file, text, encrypted_->GenerateFilePassword(file.filename().string()));
}

}  // namespace quillon
