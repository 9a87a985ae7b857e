#pragma once

#include <memory>

#include "engine/shell/IApplication.h"
#include "game/Antifraud/src/Infrastructure/ICachedFilesMigrator.h"
#include "game/Antifraud/src/Infrastructure/IEncryptedFilesHandler.h"
#include "game/Configurations/src/Feature/Segments/SegmentFileElement.h"
#include "game/Configurations/src/Infrastructure/BatchedConfig.h"

namespace quillon {

/// The encrypted copy of the remote configuration on the device: the segments file, and a file for each variant.
class ConfigsCache {
public:
    ConfigsCache(const std::shared_ptr<IApplication>& application, std::shared_ptr<IFileSystem> files,
                 std::shared_ptr<IEncryptedFilesHandler> encrypted, std::shared_ptr<ICachedFilesMigrator> migrator);

    /// Encrypts the plain cache of an older build, if there is one.
    void MigrateFromOldFilesToEncrypted();

    /// The entries to use: their cached copies while those have the segment's versions, and otherwise the downloaded
    /// ones, which then become the cache. `segment` is null when the segments file has none of the chosen name.
    /// An entry whose names would lead out of the folder, or make no file name, is logged and left out.
    std::vector<BatchedConfig> Reconcile(std::string_view segmentsText, const SegmentFileElement* segment,
                                         std::vector<BatchedConfig> downloaded);

    void CleanupStoredData();

private:
    bool NeedToRewriteLocalCache(const SegmentFileElement* segment, const std::vector<BatchedConfig>& downloaded);
    bool HasSegment(std::string_view segmentName);
    bool ContainsOutdatedLocalConfigs(const SegmentFileElement& segment, const std::vector<BatchedConfig>& downloaded);
    std::vector<BatchedConfig> ReadCopiesOf(const std::vector<BatchedConfig>& downloaded);

    bool HasSafeFileName(std::string_view config, std::string_view variant) const;
    Path FileNamed(const std::string& stem) const;
    Path VariantFile(const BatchedConfig& entry) const;
    Path CachedFileOf(const BatchedConfig& entry) const;
    std::string Read(const Path& file) const;
    void Write(const Path& file, std::string_view text);

    Path folder_;
    std::shared_ptr<IFileSystem> files_;
    std::shared_ptr<IEncryptedFilesHandler> encrypted_;
    std::shared_ptr<ICachedFilesMigrator> migrator_;
};

}  // namespace quillon
