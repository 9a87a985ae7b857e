#pragma once

#include <utility>

#include "engine/ui/controls/Button.h"

namespace quillon {

/// A button that each tap switches on or off.
class Toggle : public Button {
public:
    struct Options {
        bool isOn = false;
        bool interactable = true;
    };

    Toggle() : Toggle(Options{}) {}
    explicit Toggle(Options options) : Button({.interactable = options.interactable}), on_(options.isOn) {}

    Options CurrentOptions() const { return {.isOn = on_, .interactable = IsInteractable()}; }

    /// For every change, the player's or the code's.
    Event<bool> OnValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on) {
        if (std::exchange(on_, on) != on) OnValueChanged.Raise(on);
    }

protected:
    void OnTapped() override {
        SetOn(!on_);
        Button::OnTapped();
    }

private:
    bool on_;
};

}  // namespace quillon
