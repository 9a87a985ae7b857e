#pragma once

#include <memory>

#include "game/ErrorsModule/src/Feature/ConnectionErrorPopupView.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

/// Holds the player until a retry finds the connection again, and then closes with true.
class ConnectionErrorPopupPresenter final : public PopupPresenter<ConnectionErrorPopupView> {
public:
    ConnectionErrorPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                  std::shared_ptr<IInternetConnectionChecker> connectionChecker)
        : PopupPresenter(std::move(popupsViewsSpawner)), connectionChecker_(std::move(connectionChecker)) {}

private:
    std::string PopupViewPrefabKey() const override { return ConnectionErrorPopupView::Key; }
    void AfterSpawn() override;
    Task<> AfterClose() override;

    Task<> RetryConnection();
    void CloseWithResult() { Close(reconnectionResult_); }

    std::shared_ptr<IInternetConnectionChecker> connectionChecker_;
    bool reconnectionResult_ = false;
    /// Ends a retry when the navigation closes the popup over its head.
    CancellationSource closed_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
