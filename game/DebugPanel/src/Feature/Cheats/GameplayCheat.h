/*
 * Offers a win action and an adjustable divider share in the options console, and passes both on
 * as events. A change made in the console goes to `GameplayDividerCheat`, whose event
 * `GameplayCheat` stores and raises again for its own listeners.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"
#include "game/DebugPanel/src/Feature/SROptionsBridge.h"

namespace quillon {

/// The share of dividers, as a property of its own.
class GameplayDividerCheat final : public IOptionsContainer {
public:
    static constexpr auto Category = "Gameplay Divider";

    /// The value.
    Event<float> OnDividersAmountChanged;

    float DividerAmount() const { return dividerAmount_; }
    // Raises the event even when the value is unchanged, and does not limit it: the range 0 to 100
    // is only given to the console entry.
    void SetDividerAmount(float amount) {
        dividerAmount_ = amount;
        OnDividersAmountChanged.Raise(amount);
    }

    std::vector<OptionEntry> Properties() override {
        return {OptionEntry::MakeValue(
            "DividerAmount", [this] { return DividerAmount(); }, [this](float amount) { SetDividerAmount(amount); },
            Category, 0, 0, 100)};
    }

private:
    float dividerAmount_ = 50;
};

/// Wins the level on show, and sets the share of dividers.
class GameplayCheat final : public IDebugCheat {
public:
    GameplayCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<ISrOptionsBridge> bridge)
        : console_(std::move(console)), bridge_(std::move(bridge)) {}

    Event<> OnWinClicked;
    Event<float> OnDividersAmountChanged;

    float DividerAmount() const { return dividerAmount_; }

    void Initialize() override {
        // This action captures `this`, so the object must outlive the console's use of the entry.
        console_->AddEntry(OptionEntry::MakeAction("Win", [this] { Win(); }, "Level", 0));
        dividersChanged_ = dividers_.OnDividersAmountChanged.Subscribe([this](float amount) {
            dividerAmount_ = amount;
            OnDividersAmountChanged.Raise(amount);
        });
        // The starting value of 50 raises no event, so it is copied by hand; until then
        // `DividerAmount` answers 0.
        dividerAmount_ = dividers_.DividerAmount();
        console_->AddOptionsContainer(dividers_);
    }

private:
    void Win() {
        OnWinClicked.Raise();
        bridge_->SetValue("Win");
    }

    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<ISrOptionsBridge> bridge_;
    GameplayDividerCheat dividers_;
    // Declared after `dividers_` and so destroyed before it, while the event it listens to still
    // exists.
    Subscription dividersChanged_;
    float dividerAmount_ = 0;
};

}  // namespace quillon
