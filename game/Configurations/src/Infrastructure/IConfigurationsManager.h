#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/Configurations/src/Infrastructure/BatchedConfig.h"

namespace quillon {

/// Downloads the remote configuration of the player's segment, and fills the settings and collections with it.
class IConfigurationsManager {
public:
    virtual ~IConfigurationsManager() = default;

    /// The bundle's name, the seconds that it took and its size in bytes, from any consumer.
    Event<std::string, float, float> OnAddressableAssetBundleLoaded;

    /// A load has ended without being cancelled, and there was no `Reset` since.
    virtual bool Inited() const = 0;
    virtual std::string CurrentSegment() const = 0;
    /// What the last load was given; "ignore" once it has chosen a segment.
    virtual std::string CurrentMediaSource() const = 0;
    /// The entries that the last completed load handed to the consumers, by configuration. Empty after `Reset`.
    virtual std::map<std::string, std::vector<BatchedConfig>> ConfigsVersions() const = 0;
    /// Of the last segments file, in its order.
    virtual std::vector<std::string> SegmentNames() const = 0;

    /// Tries until it succeeds, and does nothing if a load already has. Cancelled, it ends without an exception.
    virtual Task<> LoadCollections(std::string currentSegment, std::string currentMediaSource,
                                   std::string previousMediaSource, bool isUserNewlyCreated,
                                   CancellationToken token) = 0;

    /// The one observer, which is awaited after every fifth failed attempt.
    virtual void RegisterErrorsObserver(std::function<Task<>()> observer) = 0;

    /// Makes the next load download again. Cancel a running load first.
    virtual void Reset() = 0;
};

}  // namespace quillon
