#pragma once

#include "engine/core/Random.h"
#include "engine/net/IHttpClient.h"
#include "game/Configurations/src/Feature/Loading/ConfigsCache.h"

namespace quillon {

/// One attempt at the remote configuration: the segments, the player's choice among them, its batch and the cache.
class ConfigsLoader : public TaskOwner {
public:
    static constexpr auto IgnoreMediaSource = "ignore";

    struct Player {
        std::string segment;
        std::string mediaSource;
        bool isNew = false;
    };

    /// The variants of one configuration. The first is the one to use.
    struct Configuration {
        std::string name;
        std::vector<BatchedConfig> entries;
    };

    ConfigsLoader(std::shared_ptr<ConfigsCache> cache, std::shared_ptr<IHttpClient> http,
                  std::shared_ptr<IApplication> application, std::shared_ptr<Random> random)
        : cache_(std::move(cache)),
          http_(std::move(http)),
          application_(std::move(application)),
          random_(std::move(random)) {}

    /// Fills `Configs`. However it ends, what it had reached stays in place.
    Task<> LoadAndCache(std::string baseAddress, Player player, CancellationToken token);

    bool IsLoaded() const { return isLoaded_; }
    const std::vector<SegmentFileElement>& Segments() const { return segments_; }
    /// In the batch's order.
    const std::vector<Configuration>& Configs() const { return configs_; }
    const std::string& CurrentSegment() const { return currentSegment_; }
    const std::string& CurrentMediaSource() const { return currentMediaSource_; }

    void Reset() { isLoaded_ = false; }
    void CleanupCache() { configs_.clear(); }
    void CleanupStoredData() { cache_->CleanupStoredData(); }

private:
    void Add(BatchedConfig entry);

    std::shared_ptr<ConfigsCache> cache_;
    std::shared_ptr<IHttpClient> http_;
    std::shared_ptr<IApplication> application_;
    std::shared_ptr<Random> random_;

    bool isLoaded_ = false;
    std::vector<SegmentFileElement> segments_;
    std::vector<Configuration> configs_;
    std::string currentSegment_;
    std::string currentMediaSource_;
};

}  // namespace quillon
