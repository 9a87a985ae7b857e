/*
 * Plays the part of an ad network with the game's own cards, keeping one entry per ad unit in
 * `units_`. A load marks its unit as loaded a frame later, and a full-screen show spends that
 * mark, so the next show needs a new load. Loads fail until the start asked for by `InitializeSdk`
 * has taken effect. One flag, shared by interstitials and rewarded videos, keeps two full-screen
 * cards from being up together. Banners stay loaded when shown or hidden, and count an impression
 * at each showing and each refresh.
 */
#include "services/ads/LocalAdMediation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

constexpr auto Service = "ads";

std::string_view FormatName(LocalAdMediation::Format format) {
    switch (format) {
        case LocalAdMediation::Format::Banner: return "BANNER";
        case LocalAdMediation::Format::Interstitial: return "INTER";
        case LocalAdMediation::Format::Rewarded: return "REWARDED";
    }
    return "";
}

std::string_view YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

// `starting_` is set at once and `initialized_` a frame later, so a second call, even one made in
// between, neither writes a record nor raises the event again. The record holds the consent values
// as they stand at this call.
void LocalAdMediation::InitializeSdk() {
    if (std::exchange(starting_, true)) return;
    records_->Write(Service, "initialize", {},
                    {{"hasUserConsent", hasConsent_}, {"doNotSell", doNotSell_}, {"verbose", verbose_}});
    // The owner goes in as a parameter, which the coroutine's frame keeps. A capture would die
    // with the lambda at the end of this statement, before the coroutine resumes.
    [](std::shared_ptr<LocalAdMediation> self) -> Task<> {
        co_await NextFrame();
        self->initialized_ = true;
        if (self->verbose_) log::Info("[Mediation] Started, with consent: {}", YesNo(self->hasConsent_));
        self->OnSdkInitialized.Raise();
    }(SharedFrom(this))
                                                      .Detach();
}

void LocalAdMediation::CreateBanner(const std::string& adUnit) {
    units_[adUnit] = {.format = Format::Banner};
    LoadAsync(adUnit).Detach();
}

// Acts only on the change from hidden to shown, so a repeated call adds no impression. A banner
// shown before its load is done gets its impression from `LoadAsync` instead, so the first showing
// counts once in either order.
void LocalAdMediation::ShowBanner(const std::string& adUnit) {
    const auto unit = units_.find(adUnit);
    if (unit == units_.end() || unit->second.shown) return;
    unit->second.shown = true;
    cards_->ShowBanner();
    records_->Write(Service, "show", FormatName(Format::Banner));
    if (unit->second.loaded) RaiseBannerImpression(adUnit);
}

void LocalAdMediation::HideBanner(const std::string& adUnit) {
    const auto unit = units_.find(adUnit);
    if (unit == units_.end() || !unit->second.shown) return;
    unit->second.shown = false;
    cards_->HideBanner();
    records_->Write(Service, "hide", FormatName(Format::Banner));
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& adUnit) {
    const auto unit = units_.find(adUnit);
    // The lookup comes first, so the exchange touches existing units only. A second start finds
    // the flag already set and leaves the running interval alone.
    if (unit == units_.end() || std::exchange(unit->second.refreshing, true)) return;
    RefreshBannerAsync(adUnit, bannerRefresh_.Restart()).Detach();
}

void LocalAdMediation::StopBannerAutoRefresh(const std::string& adUnit) {
    const auto unit = units_.find(adUnit);
    if (unit == units_.end() || !std::exchange(unit->second.refreshing, false)) return;
    bannerRefresh_.Cancel();
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
    records_->Write(Service, "show", FormatName(Format::Interstitial), {{"placement", placement}});
    ShowFullscreenAsync(adUnit, placement).Detach();
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnit) {
    records_->Write(Service, "show", FormatName(Format::Rewarded));
    ShowFullscreenAsync(adUnit, {}).Detach();
}

void LocalAdMediation::ShowMediationDebugger() {
    std::vector<std::string> lines = {
        fmt::format("Started: {}", YesNo(initialized_)),     fmt::format("SDK key set: {}", YesNo(hasSdkKey_)),
        fmt::format("User consent: {}", YesNo(hasConsent_)), fmt::format("Do not sell: {}", YesNo(doNotSell_)),
        fmt::format("Verbose logging: {}", YesNo(verbose_)),
    };
    // The map sorts the lines by ad unit. Names are cut to eight characters and shorter ones stay
    // whole: a loaded rewarded unit "video" reads "REWARDED video: ready".
    for (const auto& [adUnit, unit] : units_) {
        lines.push_back(fmt::format("{} {}: {}", FormatName(unit.format), adUnit.substr(0, 8),
                                    unit.loaded    ? "ready"
                                    : unit.loading ? "loading"
                                                   : "not loaded"));
    }
    cards_->ShowDebuggerAsync(std::move(lines)).Detach();
}

void LocalAdMediation::Load(Format format, const std::string& adUnit) {
    Unit& unit = units_[adUnit];
    unit.format = format;
    // One load at a time: asking again while loading or loaded raises no second event. A failed
    // load leaves both flags false, so the next call tries anew.
    if (unit.loading || unit.loaded) return;
    LoadAsync(adUnit).Detach();
}

bool LocalAdMediation::IsLoaded(const std::string& adUnit) const {
    const auto unit = units_.find(adUnit);
    return unit != units_.end() && unit->second.loaded;
}

// Describes the unit as it is at the call. The creative is "house-0" until the first impression is
// counted and "house-1" from then until the second.
AdInfo LocalAdMediation::Info(const std::string& adUnit, const std::string& placement) const {
    const auto unit = units_.find(adUnit);
    const Format format = unit == units_.end() ? Format::Banner : unit->second.format;
    return {.AdUnitIdentifier = adUnit,
            .AdFormat = std::string(FormatName(format)),
            .Placement = placement,
            .NetworkName = NetworkName,
            .Revenue = 0,
            .NetworkPlacement = "house",
            .CreativeIdentifier = fmt::format("house-{}", unit == units_.end() ? 0 : unit->second.impressions),
            .RevenuePrecision = "exact",
            .WaterfallInfo = "house only",
            .DspName = ""};
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
Task<> LocalAdMediation::LoadAsync(std::string adUnit) {
    units_[adUnit].loading = true;
    co_await NextFrame();
    Unit& unit = units_[adUnit];
    // Cleared ahead of both failure checks, since a unit left as loading would turn away every
    // later `Load`.
    unit.loading = false;
    if (!initialized_) co_return LoadFailed(adUnit, {AdErrorCode::NotInitialized, "The service has not started"});
    // A format that `FailLoads` was never told of reads as false, the value the map gives a new
    // entry.
    if (failLoads_[unit.format]) co_return LoadFailed(adUnit, {AdErrorCode::NoFill, "No ad to fill"});
    unit.loaded = true;
    switch (unit.format) {
        case Format::Banner:
            OnBannerLoaded.Raise(Info(adUnit));
            if (unit.shown) RaiseBannerImpression(adUnit);
            break;
        case Format::Interstitial: OnInterstitialLoaded.Raise(Info(adUnit)); break;
        case Format::Rewarded: OnRewardedLoaded.Raise(Info(adUnit)); break;
    }
}

Task<> LocalAdMediation::ShowFullscreenAsync(std::string adUnit, std::string placement) {
    co_await NextFrame();
    const auto found = units_.find(adUnit);
    if (found == units_.end() || !found->second.loaded)
        co_return DisplayFailed(adUnit, {AdErrorCode::AdNotReady, "No ad is loaded"});
    Unit& unit = found->second;
    // Checked before the ad is spent, so a show turned away here leaves its ad loaded for another
    // try. A show that fails at the card below has used its ad up.
    if (fullscreenShowing_)
        co_return DisplayFailed(adUnit, {AdErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"});
    unit.loaded = false;
    if (failShows_[unit.format]) co_return DisplayFailed(adUnit, {AdErrorCode::Unspecified, "The card would not open"});

    fullscreenShowing_ = true;
    ++unit.impressions;
    // Taken once, after the impression is counted, so the displayed, paid, reward and hidden
    // events of one show all carry the same creative.
    const AdInfo info = Info(adUnit, placement);
    const bool rewarded = unit.format == Format::Rewarded;
    (rewarded ? OnRewardedDisplayed : OnInterstitialDisplayed).Raise(info);
    (rewarded ? OnRewardedRevenuePaid : OnInterstitialRevenuePaid).Raise(info);
    if (rewarded) {
        co_await cards_->ShowRewardedAsync(VideoLength, [this, info] {
            records_->Write(Service, "reward");
            OnRewardedReceivedReward.Raise(AdReward{.Label = "reward", .Amount = 1}, info);
        });
    } else {
        co_await cards_->ShowInterstitialAsync();
    }
    // Cleared before the hidden event, so its listeners already find the screen free.
    fullscreenShowing_ = false;
    (rewarded ? OnRewardedHidden : OnInterstitialHidden).Raise(info);
}

Task<> LocalAdMediation::RefreshBannerAsync(std::string adUnit, CancellationToken token) {
    while (true) {
        co_await Delay(BannerRefresh, token, TimeMode::Unscaled);
        Unit& unit = units_[adUnit];
        // A hidden banner misses its turn while the interval runs on: one shown again 10 seconds
        // into the 30 is refreshed 20 seconds later.
        if (!unit.shown) continue;
        OnBannerLoaded.Raise(Info(adUnit));
        RaiseBannerImpression(adUnit);
    }
}

void LocalAdMediation::RaiseBannerImpression(const std::string& adUnit) {
    ++units_[adUnit].impressions;
    OnBannerRevenuePaid.Raise(Info(adUnit));
}

void LocalAdMediation::LoadFailed(const std::string& adUnit, const AdError& error) {
    // The format was stored by `Load` or `CreateBanner` before the load began, so the failure
    // reaches the listeners of the right kind of ad.
    switch (units_[adUnit].format) {
        case Format::Banner: OnBannerLoadFailed.Raise(adUnit, error); break;
        case Format::Interstitial: OnInterstitialLoadFailed.Raise(adUnit, error); break;
        case Format::Rewarded: OnRewardedLoadFailed.Raise(adUnit, error); break;
    }
}

void LocalAdMediation::DisplayFailed(const std::string& adUnit, const AdError& error) {
    const bool rewarded = units_[adUnit].format == Format::Rewarded;
    (rewarded ? OnRewardedDisplayFailed : OnInterstitialDisplayFailed).Raise(error, Info(adUnit));
}

}  // namespace quillon
