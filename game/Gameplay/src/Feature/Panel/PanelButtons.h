/*
 * Turns clicks on the reset and settings buttons into events of their own, and offers each
 * button's node and canvas group to whatever animates it. The shared base listens to the engine's
 * button and passes the click to a virtual method, which each subclass answers by raising its
 * event. Listeners thus depend on the view's event and not on the button inside.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"

namespace quillon {

/// A button of the bottom panel that comes and goes by itself.
class PanelButtonView : public Component, public IAnimatedView {
public:
    struct Parts {
        Handle<Button> button;
        Handle<CanvasGroup> canvasGroup;
    };

    Node& AnimatedTransform() const override { return GetNode(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

protected:
    explicit PanelButtonView(Parts parts) : parts_(std::move(parts)) {}
    virtual void OnClick() = 0;

private:
    // A pointer to a virtual member is resolved at the call, so the subclass's `OnClick` runs.
    // `clicking_` keeps the subscription together with the view.
    void Awake() override { clicking_ = parts_.button->OnClick.Subscribe(this, &PanelButtonView::OnClick); }

    Parts parts_;
    Subscription clicking_;
};

/// Wears the colour that it would reset.
class ResetButtonView final : public PanelButtonView {
public:
    ResetButtonView(Parts parts, Handle<Graphic> colorImage)
        : PanelButtonView(std::move(parts)), colorImage_(std::move(colorImage)) {}

    Event<> OnResetClicked;

    void SetCenterImageColor(Color color) const { colorImage_->SetColor(color); }

private:
    void OnClick() override { OnResetClicked.Raise(); }

    Handle<Graphic> colorImage_;
};

class SettingsButtonView final : public PanelButtonView {
public:
    explicit SettingsButtonView(Parts parts) : PanelButtonView(std::move(parts)) {}

    Event<> OnSettingsClicked;

private:
    void OnClick() override { OnSettingsClicked.Raise(); }
};

}  // namespace quillon
