#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"

namespace quillon {

/// Plays a clip at each click of a button. Its template must be instantiated through the container.
class ButtonTapSoundComponent final : public Component {
public:
    struct Parts {
        Handle<Button> button;
        /// The clip's path, as `AudioParams` names it.
        std::string clip;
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

/// Gives a button whose presenter plays nothing of its own a sound at each tap.
inline void AddTapSound(const Handle<Button>& button, std::string clip = AudioParams::Tap) {
    button->GetNode().Add<ButtonTapSoundComponent>(ButtonTapSoundComponent::Parts{button, std::move(clip)});
}

}  // namespace quillon
