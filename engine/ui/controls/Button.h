/*
 * Raises OnClick for each tap that Control recognises; the pressed and interactable states are
 * Control's, so a button keeps none of its own.
 */
#pragma once

#include "engine/ui/controls/Control.h"

namespace quillon {

class Button : public Control {
public:
    struct Options {
        bool interactable = true;
    };

    Button() : Button(Options{}) {}
    explicit Button(Options options) : Control(options.interactable) {}

    Options CurrentOptions() const { return {.interactable = IsInteractable()}; }

    Event<> OnClick;

protected:
    void OnTapped() override { OnClick.Raise(); }
};

}  // namespace quillon
