/*
 * Relays clicks on the settings button as OnClickSettingMenu and shows or hides that button;
 * without a button, both do nothing.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

class SettingsButtonHolder final : public BaseView {
public:
    /// The button may be absent.
    explicit SettingsButtonHolder(Handle<Button> settingButton) : settingButton_(std::move(settingButton)) {}

    Event<> OnClickSettingMenu;

    void SetSettingsButtonState(bool isSettingsEnabled) const {
        if (settingButton_) settingButton_->GetNode().SetActive(isSettingsEnabled);
    }

private:
    // Clicks are relayed from Awake on, and the subscription is kept in clicks_ along with the
    // holder.
    void Awake() override {
        if (settingButton_) clicks_ = settingButton_->OnClick.Subscribe([this] { OnClickSettingMenu.Raise(); });
    }

    Handle<Button> settingButton_;
    Subscription clicks_;
};

}  // namespace quillon
