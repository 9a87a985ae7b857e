#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "services/ads/IAdCards.h"

namespace quillon {

/// Cards that the test closes by hand. A video is watched when the test says so.
struct FakeAdCards final : IAdCards {
    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }
    Task<> ShowInterstitialAsync() override { return (closed = {}).GetTask(); }
    Task<> ShowRewardedAsync(Seconds, std::function<void()> watched) override {
        onWatched = std::move(watched);
        return (closed = {}).GetTask();
    }
    Task<> ShowDebuggerAsync(std::vector<std::string> shown) override {
        lines = std::move(shown);
        return {};
    }

    /// Watches the video to its end, and closes it.
    void Watch() {
        onWatched();
        closed.SetResult();
    }

    bool banner = false;
    CompletionSource<> closed;
    std::function<void()> onWatched;
    /// What the debugger showed last.
    std::vector<std::string> lines;
};

}  // namespace quillon
