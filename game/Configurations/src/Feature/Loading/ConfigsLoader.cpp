#include "game/Configurations/src/Feature/Loading/ConfigsLoader.h"

#include <algorithm>

#include "engine/json/Json.h"
#include "game/Configurations/src/Feature/Loading/ZippedJson.h"
#include "game/Configurations/src/Feature/Segments/SegmentSelector.h"

namespace quillon {
namespace {

/// Names the file in what `parse` throws.
template <class Parse>
auto ParseFile(std::string_view url, std::string_view text, Parse parse) {
    try {
        return parse(text);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("Failed to read {}. Error: {}", url, error.what()));
    }
}

}  // namespace

Task<> ConfigsLoader::LoadAndCache(std::string baseAddress, Player player, CancellationToken token) {
    currentMediaSource_ = player.mediaSource;
    token.ThrowIfCancelled();

    const std::string segmentsUrl = baseAddress + "/segments";
    const std::string segmentsText = co_await LoadZippedJsonContent(http_, segmentsUrl, token);
    token.ThrowIfCancelled();
    segments_ = ParseFile(segmentsUrl, segmentsText, ParseSegments);

    currentSegment_ = SegmentSelector(segments_, application_->Version(), *random_)
                          .CheckUserSegment(player.segment, player.mediaSource, player.isNew);
    currentMediaSource_ = IgnoreMediaSource;
    CleanupCache();
    cache_->MigrateFromOldFilesToEncrypted();

    const std::string batchUrl = baseAddress + "/batched/" + currentSegment_;
    const std::string batchText = co_await LoadZippedJsonContent(http_, batchUrl, token);
    token.ThrowIfCancelled();
    auto batch = ParseFile(batchUrl, batchText, FromJson<std::vector<BatchedConfig>>);

    const auto found = std::ranges::find(segments_, currentSegment_, &SegmentFileElement::segmentName);
    const SegmentFileElement* segment = found == segments_.end() ? nullptr : &*found;
    for (auto& entry : cache_->Reconcile(segmentsText, segment, std::move(batch))) Add(std::move(entry));
    isLoaded_ = true;
}

void ConfigsLoader::Add(BatchedConfig entry) {
    auto configuration = std::ranges::find(configs_, entry.config, &Configuration::name);
    if (configuration == configs_.end()) configuration = configs_.insert(configs_.end(), {.name = entry.config});
    configuration->entries.push_back(std::move(entry));
}

}  // namespace quillon
