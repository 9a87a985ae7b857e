/*
 * Presents the emoji popup through overrides of PopupPresenter: one names the view's prefab,
 * AfterSpawn starts the show, and BeforeClose stops listening for its end.
 */
#pragma once

#include <memory>

#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class IAudioManager;

/// Shows the `ColorCompleteEmojiData` of its parameter "Parameters", and closes when that has played.
class ColorEmojiPopupPresenter final : public PopupPresenter<ColorEmojiPopupView> {
public:
    ColorEmojiPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                             std::shared_ptr<IAudioManager> audioManager)
        : PopupPresenter(std::move(popupsViewsSpawner)), audioManager_(std::move(audioManager)) {}

private:
    Task<> BeforeClose() override;
    std::string PopupViewPrefabKey() const override { return ColorEmojiPopupView::Key; }
    void AfterSpawn() override;

    std::shared_ptr<IAudioManager> audioManager_;
    // Held from AfterSpawn to BeforeClose. It stays empty when the data has no picture, since
    // AfterSpawn returns before subscribing.
    Subscription playing_;
};

}  // namespace quillon
