/*
 * Loads the configurations for the stored segment and media source, then writes back the segment
 * that the manager settled on. A marker in the preferences separates the launch that first chooses
 * a segment from later ones, and only the later ones take notice of attribution. If a media source
 * arrives during the first load, it is held in mediaSource_ and applied by a second load
 * afterwards. Both loads go through UpdateSegment(), so the profile must be read for the previous
 * values before that call and for the new ones after it.
 */
#include "game/SplashModule/src/Feature/Segments/SetSegmentCommand.h"

#include "engine/core/Log.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

/// The manager keeps the observer for good, and an open window may hold the manager.
std::function<Task<>()> ConnectionErrorObserver(std::weak_ptr<INavigation> weakNavigation) {
    return [weakNavigation = std::move(weakNavigation)]() -> Task<> {
        const auto navigation = weakNavigation.lock();
        // The manager may outlive the navigation. The error then has no popup to show, and an
        // empty task is returned.
        if (!navigation) return {};
        return navigation->NavigateAndWaitForClose(NavigationRoutes::ConnectionErrorPopup,
                                                   {.popupLayer = PopupLayer::Top});
    };
}

/// The contents are left out: with them, every launch would write most of a megabyte, and push the records of the
/// launches before out of the product's size-bounded file.
RecordValue Describe(const std::vector<BatchedConfig>& entries) {
    RecordValue::List list;
    for (const BatchedConfig& entry : entries) {
        list.emplace_back(RecordFields{{"config", entry.config}, {"v", entry.v}, {"variantName", entry.variantName}});
    }
    return RecordValue(std::move(list));
}

}  // namespace

Task<> SetSegmentCommand::ExecuteAsync(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    // Listens only when a source could matter and is not known yet. A source that is already
    // cached is used by SetSegmentData() directly.
    if (IsAllowedToUpdateMediaSource()) {
        mediaSourceReceived_ = appsFlyerWrapper_->OnMediaSourceReceived.Subscribe(
            [this](const std::string& mediaSource) { OnMediaSourceReceived(mediaSource); });
    }
    co_await SetSegmentData();
    // From here on, a source that arrives late no longer changes this run.
    mediaSourceReceived_ = {};
    // Runs after the first load and not from the callback, because a second UpdateSegment() would
    // restart the token and reset the manager in the middle of that load.
    if (!mediaSource_.empty()) co_await UpdateSegmentByMediaSource(mediaSource_);
}

bool SetSegmentCommand::IsMarked() const {
    return !preferences_->GetString(MediaSourceVersion).empty();
}

bool SetSegmentCommand::IsAllowedToUpdateMediaSource() const {
    return IsMarked() && !appsFlyerWrapper_->IsMediaSourceExists();
}

void SetSegmentCommand::OnMediaSourceReceived(const std::string& mediaSource) {
    // Unsubscribes at once, so the first source wins and a later one can't overwrite it.
    mediaSourceReceived_ = {};
    mediaSource_ = mediaSource;
}

Task<> SetSegmentCommand::SetSegmentData() {
    // Must be read before the marker is written below. Otherwise the launch that first chooses a
    // segment would already follow attribution.
    const bool followsAttribution = IsMarked() && appsFlyerWrapper_->IsMediaSourceExists();
    // Registered before the load, so that errors during it can bring up the popup.
    configurationsManager_->RegisterErrorsObserver(ConnectionErrorObserver(navigation_));

    const std::string segment = StoredSegment();
    const std::string storedMediaSource = StoredMediaSource();
    // An empty stored segment means that none has been chosen yet. The marker thus takes effect
    // from the next launch, as both checks of it in this run are already done.
    if (segment.empty()) preferences_->SetString(MediaSourceVersion, MediaSourceVersion);

    const std::string mediaSource = followsAttribution ? appsFlyerWrapper_->CachedMediaSource() : storedMediaSource;
    // When attribution is not followed, the current and the previous source are equal, so the
    // manager sees no change of source.
    co_await UpdateSegment(segment, mediaSource, storedMediaSource);
    // StoredSegment() now gives the settled segment, while `segment` is still the one from before
    // the load. With "a" stored and "b" settled, the event is sent; with "a" both times and an
    // unchanged source, it is not.
    if (segment.empty() || mediaSource != storedMediaSource || segment != StoredSegment())
        SendConfigsAnalytics(segment);
}

// The strings are taken by value, so that they live in the coroutine across its wait and don't
// depend on the caller's.
Task<> SetSegmentCommand::UpdateSegment(std::string segmentName, std::string mediaSource, std::string prevMediaSource) {
    const CancellationToken token = loadCollectionsTokenSource_.Restart();
    configurationsManager_->Reset();
    co_await configurationsManager_->LoadCollections(segmentName, mediaSource, prevMediaSource,
                                                     userProfile_->IsUserNewlyCreated(), token);
    SendAnalyticsLoadedCollection();
    SetUserAppsFlyerStatus();

    // The manager may settle on another segment than the one asked for. Its answer is what gets
    // stored, and it is what the next launch asks for.
    const std::string settled = configurationsManager_->CurrentSegment();
    userProfile_->SetUserData({.segmentName = settled, .mediaSource = mediaSource});
    log::Info("Configs for segment: {} with media source: {} have been loaded", settled, mediaSource);
}

Task<> SetSegmentCommand::UpdateSegmentByMediaSource(std::string mediaSource) {
    // Read after the first load, so these are the values that it stored and not those from before
    // the launch.
    const std::string previousSegment = StoredSegment();
    const std::string previousMediaSource = StoredMediaSource();
    // The same source again would only repeat the load that has just finished.
    if (mediaSource == previousMediaSource) co_return;
    co_await UpdateSegment(previousSegment, mediaSource, previousMediaSource);
    SendConfigsAnalytics(previousSegment);
}

// Call it after UpdateSegment(): the new segment is read from the profile, and only the previous
// one is passed in.
void SetSegmentCommand::SendConfigsAnalytics(const std::string& previousSegmentName) {
    analytics_->SetUserProperty(AnalyticUserProperties::UserSegment, StoredSegment());
    analytics_->SendEvent(AnalyticEventNames::UserSegmentSet,
                          {{AnalyticParametersNames::PreviousSegment, previousSegmentName},
                           {AnalyticParametersNames::NewSegment, StoredSegment()},
                           {AnalyticParametersNames::ClientVersion, application_->Version()},
                           {AnalyticParametersNames::LoadingTime, sessionModel_->TimeSinceStartup()}});
}

void SetSegmentCommand::SendAnalyticsLoadedCollection() {
    RecordFields parameters;
    // Each entry of ConfigsVersions() becomes a parameter under its own name, with the list of its
    // configs, and the loading time is added last.
    for (const auto& [name, entries] : configurationsManager_->ConfigsVersions())
        parameters.push_back({name, Describe(entries)});
    parameters.push_back({AnalyticParametersNames::LoadingTime, sessionModel_->TimeSinceStartup()});
    analytics_->SendEvent(AnalyticEventNames::AppLaunchConfigsLoaded, parameters);
}

void SetSegmentCommand::SetUserAppsFlyerStatus() {
    appsFlyerAnalytics_->SetUserInitStatus(true);
    appsFlyerAnalytics_->SetUserTestStatus(debugMode_->SometimeWasStartedFromDebugDeeplink());
}

std::string SetSegmentCommand::StoredSegment() const {
    // An absent value and an empty one are treated alike, so callers test with empty() for "no
    // segment yet".
    return userProfile_->GetUserData().segmentName.value_or("");
}

std::string SetSegmentCommand::StoredMediaSource() const {
    return userProfile_->GetUserData().mediaSource.value_or("");
}

}  // namespace quillon
