#pragma once

#include <memory>

#include "engine/ui/controls/Button.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"

namespace quillon {

/// Plays a clip at each click of a button. Its template must be instantiated through the container.
class ButtonTapSoundComponent final : public Component {
public:
    struct Parts {
        Handle<Button> button;
        AudioClipPtr clip;
    };

    explicit ButtonTapSoundComponent(Parts parts) : parts_(std::move(parts)) {}

    void Inject(std::shared_ptr<IAudioManager> audioManager) { audioManager_ = std::move(audioManager); }

private:
    void Start() override {
        if (!parts_.button) return;
        if (!audioManager_) throw std::logic_error("A button's tap sound was made without the container");
        click_ = parts_.button->OnClick.Subscribe([this] { audioManager_->PlaySound(parts_.clip); });
    }

    /// Takes the button's other listeners along.
    void OnDestroy() override {
        if (parts_.button) parts_.button->OnClick.Clear();
    }

    Parts parts_;
    std::shared_ptr<IAudioManager> audioManager_;
    Subscription click_;
};

}  // namespace quillon
