#pragma once

#include "engine/tasks/CompletionSource.h"
#include "game/Lobby/src/Feature/Prompts/AdLoadingView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Stays for as long as the opener's `CompletionSource<bool>` is pending. The player may give up, which cancels it.
class AdLoadingPresenter final : public PopupPresenter<AdLoadingView> {
public:
    explicit AdLoadingPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : PopupPresenter(std::move(popupsViewsSpawner)) {}

private:
    std::string PopupViewPrefabKey() const override { return AdLoadingView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    Subscriptions subscriptions_;
};

}  // namespace quillon
