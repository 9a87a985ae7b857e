#pragma once

#include <memory>

#include "engine/shell/IApplication.h"
#include "engine/storage/SaveHealth.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/ErrorsModule/src/Feature/SaveErrorPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Tells why progress is not being saved. Its parameters are the `SaveFailure`, the data folder and whether the game
/// is still starting; then it offers to try again, which asks `SaveHealth` to tell again should the next write fail,
/// or to quit.
class SaveErrorPopupPresenter final : public PopupPresenter<SaveErrorPopupView> {
public:
    SaveErrorPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner, std::shared_ptr<SaveHealth> health,
                            std::shared_ptr<IApplication> application, std::shared_ptr<IAudioManager> audioManager);

    static SaveErrorPopupView::Texts TextsFor(SaveFailure failure, bool atLaunch, const Path& folder,
                                              std::string_view locale);

private:
    std::string PopupViewPrefabKey() const override { return SaveErrorPopupView::Key; }
    void AfterSpawn() override;
    Task<> AfterClose() override;

    void Retry();

    std::shared_ptr<SaveHealth> health_;
    std::shared_ptr<IApplication> application_;
    std::shared_ptr<IAudioManager> audioManager_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
