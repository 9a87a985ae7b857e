/*
 * Sits between callers that give boosters and the booster manager, and adds the analytics event
 * that the manager's answer calls for. Reading a booster passes straight through.
 */
#pragma once

#include <memory>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"

namespace quillon {

class BoosterHandlerService final : public IBoosterHandlerService, public TaskOwner {
public:
    BoosterHandlerService(std::shared_ptr<IBoosterManager> boosterManager, std::shared_ptr<IAnalytics> analytics)
        : boosterManager_(std::move(boosterManager)), analytics_(std::move(analytics)) {}

    // Strings are taken by value because a coroutine keeps its own parameters across a wait, while
    // a reference could outlive the caller's string.
    Task<bool> GiveHintsAsync(int amount, std::string source, std::string grant) override;
    Task<bool> GiveBoosterAsync(std::string boosterId, int amount, std::string source) override;
    Task<BoosterInfo> GetBoosterAsync(std::string boosterId) override {
        return boosterManager_->GetBoosterAsync(std::move(boosterId));
    }

private:
    void SendReceived(const std::string& boosterId, int amount, const std::string& source);

    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<IAnalytics> analytics_;
};

}  // namespace quillon
