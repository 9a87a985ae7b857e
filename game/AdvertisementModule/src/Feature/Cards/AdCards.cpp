/*
 * Opens the house ads from their templates. The banner is built once, then hidden and shown again,
 * while a full-screen card is built for each show and destroyed after it closes.
 */
#include "game/AdvertisementModule/src/Feature/Cards/AdCards.h"

#include "engine/tasks/Combinators.h"
#include "game/AdvertisementModule/src/Feature/Cards/AdCardTemplates.h"

namespace quillon {
namespace {

// The view is gone once this ends, so it must be the last use of the handle.
Task<> CloseAsync(Handle<AdCardView> view) {
    co_await view->CloseAsync();
    view->Destroy();
}

}  // namespace

void AdCards::ShowBanner() {
    if (!banner_) banner_ = objectFactory_->CreateFromComponentOnPrefab(Template("AdBanner", BuildAdBannerCard));
    banner_->SetActive(true);
}

void AdCards::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

Task<> AdCards::ShowInterstitialAsync() {
    const auto view = objectFactory_->CreateFromComponentOnPrefab(Template("AdInterstitial", BuildInterstitialCard));
    co_await view->Dismissed();
    co_await CloseAsync(view);
}

Task<> AdCards::ShowRewardedAsync(Seconds length, std::function<void()> onWatched) {
    const auto view = objectFactory_->CreateFromComponentOnPrefab(Template("AdRewarded", BuildRewardedCard));
    // WhenAny gives the index of the task that ended first: 0 is the full play and grants the
    // reward, 1 a dismissal. Swapping the two would reward closing early.
    if (co_await WhenAny({view->PlayAsync(length), view->Dismissed()}) == 0) onWatched();
    co_await CloseAsync(view);
}

Task<> AdCards::ShowDebuggerAsync(std::vector<std::string> lines) {
    const auto view = objectFactory_->CreateFromComponentOnPrefab(
        Template<AdCardView>("AdDebugger", [lines](Node& root) { return BuildDebuggerCard(root, lines); }));
    co_await view->Dismissed();
    co_await CloseAsync(view);
}

}  // namespace quillon
