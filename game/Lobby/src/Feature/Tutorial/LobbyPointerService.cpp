/*
 * Runs a hint loop while the chosen route is the current window and no window opened since
 * Initialize is still open. Closing a window starts the loop and opening one cancels it. Each
 * round waits for a stretch without input, then shows the hand on the selected card until the
 * player touches the screen. The token source doubles as the sign that a loop is running.
 */
#include "game/Lobby/src/Feature/Tutorial/LobbyPointerService.h"

#include "engine/scene/Scene.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

void LobbyPointerService::Initialize(StaticHandPrefab staticHandPointerPrefab, SelectedCard selectedCard,
                                     Route ableRoute, int fingerSortOrder) {
    // Makes a second call harmless: the old loop ends and the navigation events are not subscribed
    // twice.
    Dispose();
    staticHandPointerPrefab_ = std::move(staticHandPointerPrefab);
    selectedCard_ = std::move(selectedCard);
    ableRoute_ = ableRoute;
    fingerSortOrder_ = fingerSortOrder;
    openedRoutes_.clear();
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe(this, &LobbyPointerService::OnWindowOpen);
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe(this, &LobbyPointerService::OnWindowClose);
}

void LobbyPointerService::OnScrolled() {
    // The condition asks whether the optional holds a value, not whether that value is true.
    // Outside the idle wait it is empty, and the scroll is ignored.
    if (scrollHasBeenChanged_) scrollHasBeenChanged_ = true;
}

void LobbyPointerService::Dispose() {
    DisposeLoopTokenSource();
    subscriptions_.Clear();
}

void LobbyPointerService::OnWindowOpen(Route route) {
    openedRoutes_.push_back(route);
    DisposeLoopTokenSource();
}

void LobbyPointerService::OnWindowClose(Route route) {
    std::erase(openedRoutes_, route);
    const auto current = navigation_->GetCurrentWindow();
    // The last condition keeps a second loop from starting beside one that is running.
    if (!openedRoutes_.empty() || !current || current->Path != ableRoute_.Path || loopAnimationTokenSource_) return;
    RunHintPointerLoopAsync(loopAnimationTokenSource_.emplace().Token()).Detach();
}

void LobbyPointerService::DisposeLoopTokenSource() {
    // The member is emptied before the cancel, so code that runs during it already sees no loop.
    if (auto source = std::exchange(loopAnimationTokenSource_, std::nullopt)) source->Cancel();
    scrollHasBeenChanged_.reset();
    staticHandPointerService_.reset();
}

Task<> LobbyPointerService::RunHintPointerLoopAsync(CancellationToken token) {
    while (true) {
        if (co_await CheckIdleTimePassedAsync(token)) co_await ShowPointerAsync(token);
        // Gives up a frame in each round. With the pointer held down or no card selected, a round
        // could otherwise finish at once and spin.
        co_await NextFrame(token);
    }
}

Task<bool> LobbyPointerService::CheckIdleTimePassedAsync(CancellationToken token) {
    scrollHasBeenChanged_ = false;
    const Seconds idleTime(staticHandPointerPrefab_.config.reloadTimeInSeconds);
    const std::size_t first = co_await WhenAny({WaitForInputAsync(token), Delay(idleTime, token)});
    scrollHasBeenChanged_.reset();
    // WhenAny gives the index of the task that ended first: 0 is input, 1 is the full idle time.
    co_return first == 1;
}

Task<> LobbyPointerService::ShowPointerAsync(CancellationToken token) {
    const auto card = selectedCard_();
    if (!card) co_return;
    auto& hand = staticHandPointerService_
                     ? *staticHandPointerService_
                     : staticHandPointerService_.emplace(staticHandPointerPrefab_, *card, fingerSortOrder_);
    hand.ChangeObjectToPoint(*card);
    // Half the card's width to the right and half its height down: a card of 400 by 300 gives
    // (200, -150).
    hand.Offset = card->Size() * Vec2(0.5F, -0.5F);
    co_await WhenAny({hand.StartHandAnimationAsync(*card->Parent(), token), WaitForInputAsync(token)});
    // After a cancel the hand may already be destroyed, and this reference with it, so it must not
    // be touched.
    if (!token.IsCancelled()) hand.StopAnimation();
}

Task<> LobbyPointerService::WaitForInputAsync(const CancellationToken& token) const {
    // The wait is only ever held by this object's own tasks, so it cannot outlive `this`.
    return WaitUntil([this] { return scene_->GetInput().Pointer().held || scrollHasBeenChanged_.value_or(false); },
                     token);
}

}  // namespace quillon
