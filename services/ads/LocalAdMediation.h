#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "services/ads/IAdCards.h"
#include "services/ads/IAdMediation.h"
#include "services/records/Records.h"

namespace quillon {

/// Shows the game's own cards in place of bought ads, so loads ask nobody and every ad is ready a frame after it
/// was asked for. House ads earn nothing: each impression reports a revenue of 0. Writes its calls to
/// records/ads.jsonl.
class LocalAdMediation final : public IAdMediation, public TaskOwner {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    /// How long a rewarded video plays.
    static constexpr Seconds VideoLength{5};
    /// How often a banner that is shown and refreshing is replaced.
    static constexpr Seconds BannerRefresh{30};
    static constexpr auto NetworkName = "Quillon";

    LocalAdMediation(std::shared_ptr<Records> records, std::shared_ptr<IAdCards> cards)
        : records_(std::move(records)), cards_(std::move(cards)) {}

    void SetHasUserConsent(bool hasConsent) override { hasConsent_ = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void SetVerboseLogging(bool enabled) override { verbose_ = enabled; }
    void SetSdkKey(const std::string& sdkKey) override { hasSdkKey_ = !sdkKey.empty(); }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void CreateBanner(const std::string& adUnit) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void StartBannerAutoRefresh(const std::string& adUnit) override;
    void StopBannerAutoRefresh(const std::string& adUnit) override;

    void LoadInterstitial(const std::string& adUnit) override { Load(Format::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override { return IsLoaded(adUnit); }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override;

    void LoadRewardedAd(const std::string& adUnit) override { Load(Format::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return IsLoaded(adUnit); }
    void ShowRewardedAd(const std::string& adUnit) override;

    void ShowMediationDebugger() override;

    /// For tests: while set, loads of that format fail with no fill, or loaded ads of it fail to display.
    void FailLoads(Format format, bool fail) { failLoads_[format] = fail; }
    void FailShows(Format format, bool fail) { failShows_[format] = fail; }

private:
    struct Unit {
        Format format = Format::Banner;
        bool loading = false;
        bool loaded = false;
        bool shown = false;       ///< banners only
        bool refreshing = false;  ///< banners only
        int impressions = 0;
    };

    void Load(Format format, const std::string& adUnit);
    bool IsLoaded(const std::string& adUnit) const;
    AdInfo Info(const std::string& adUnit, const std::string& placement = {}) const;

    Task<> LoadAsync(std::string adUnit);
    Task<> ShowFullscreenAsync(std::string adUnit, std::string placement);
    Task<> RefreshBannerAsync(std::string adUnit, CancellationToken token);
    void RaiseBannerImpression(const std::string& adUnit);
    /// Raises the event of a format.
    void LoadFailed(const std::string& adUnit, const AdError& error);
    void DisplayFailed(const std::string& adUnit, const AdError& error);

    std::shared_ptr<Records> records_;
    std::shared_ptr<IAdCards> cards_;
    std::map<std::string, Unit> units_;
    std::map<Format, bool> failLoads_, failShows_;
    CancellationSource bannerRefresh_;
    bool hasConsent_ = false;
    bool doNotSell_ = false;
    bool verbose_ = false;
    bool hasSdkKey_ = false;
    std::string userId_;
    bool starting_ = false;
    bool initialized_ = false;
    bool fullscreenShowing_ = false;
};

}  // namespace quillon
