#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Waits.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonView.h"
#include "game/Gameplay/src/Feature/Effects/CompletedColorHighlighter.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelPresenter.h"
#include "game/Gameplay/tests/Play/PlayTest.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"

namespace quillon {

/// Ads that are ready when a test says so, and note where they were asked for.
struct FakeAds : IAdRewardedController, IAdInterstitialController, IAdDisplayManager, TaskOwner {
    bool IsRewardedReady() const override { return ready; }
    UtcTime LastRewardedShowTime() const override { return {}; }
    void LoadDefaultRewardedAd(bool) override { ++loads; }
    Task<> ShowRewarded(std::string, bool) override { return {}; }
    Task<bool> ShowRewardedAsync(std::string placement) override { return Show(std::move(placement)); }
    UtcTime LastInterstitialShowTime() const override { return {}; }
    Task<bool> ShowInterstitial(std::string placement, bool) override { return Show(std::move(placement)); }
    bool IsInterstitialAdReady() const override { return ready; }
    bool IsBannerAdReady() const override { return false; }

    /// It plays until the test gives its outcome.
    Task<bool> Show(std::string placement) {
        placements.push_back(std::move(placement));
        ready = false;
        co_await WaitUntil([this] { return outcome.has_value(); });
        co_return *std::exchange(outcome, {});
    }

    bool ready = false;
    int loads = 0;
    std::optional<bool> outcome;
    std::vector<std::string> placements;
};

/// A board with its controls wired around it, and the real inventory behind them.
class ControlsTest : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Colour n is a row of two dominoes.
    static LevelData Stripes(int colorCount);

    /// With the chooser that `settings` ask for. The entry has only begun.
    void Begin(const LevelData& level);
    void Play(const LevelData& level = Stripes(3));
    /// As navigation does it: the view goes first, and in the same frame everything is disposed.
    void Close();

    BottomPanelView& Panel() const { return *board->View().GetBottomPanelView(); }
    /// Throws when the screen has no such node.
    Node& Part(std::string_view path) const { return *Panel().GetNode().Find(path); }
    ColorButtonView& ButtonOf(int colorIndex) const;
    void TapHint() { Tap(Part("HintButton")); }
    int Selected() const { return state->ColorIndex.Value(); }

    void GiveHints(int count);
    int Balance();
    /// The product analytics' records of that name.
    std::vector<std::string> Events(std::string_view name);

    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<AdsSettings> adsSettings;
    std::shared_ptr<GameArraySettings> arraySettings;
    std::shared_ptr<BottomPanelPresenter> panel;
    std::shared_ptr<CompletedColorHighlighter> highlighter;
};

}  // namespace quillon
