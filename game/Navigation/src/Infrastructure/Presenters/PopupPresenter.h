#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupsViewsSpawner.h"
#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"

namespace quillon {

template <class TPopupView, class TViewEntity = void>
class PopupPresenter;

/// A presenter whose window is one view, spawned from a template on opening and destroyed on closing. Derived
/// presenters wire the view in `AfterSpawn` and play its closing animation in `BeforeClose`.
template <class TPopupView>
class PopupPresenter<TPopupView, void> : public NavigationRoutePresenter {
    static_assert(std::derived_from<TPopupView, Component> && std::derived_from<TPopupView, IView<>>);

protected:
    explicit PopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : popupsViewsSpawner_(std::move(popupsViewsSpawner)) {}

    /// Empty until spawned. A window can be closed before that, so closing hooks test it.
    const Handle<TPopupView>& PopupView() const { return popupView_; }

    virtual std::string PopupViewPrefabKey() const = 0;
    virtual Task<> BeforeSpawn() { return {}; }
    virtual void AfterSpawn() {}

    /// Ends as cancelled when the window was closed before its view came.
    Task<> AfterInit() override {
        if (popupView_) co_return;
        co_await BeforeSpawn();
        popupView_ = co_await SpawnView();
        if (removed_) {
            RemoveWindow();
            throw OperationCancelled();
        }
        AfterSpawn();
    }

    Task<> OnClose() override {
        RemoveWindow();
        return {};
    }

    virtual Task<Handle<TPopupView>> SpawnView() {
        return popupsViewsSpawner_->InstantiatePopupAtTop<TPopupView>(PopupViewPrefabKey(), GetPopupLayer());
    }

    std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner_;

private:
    void RemoveWindow() final {
        removed_ = true;
        if (popupView_) popupView_->GetNode().Destroy();
    }

    Handle<TPopupView> popupView_;
    bool removed_ = false;
};

/// The same for a view that is handed an entity.
template <class TPopupView, class TViewEntity>
class PopupPresenter : public PopupPresenter<TPopupView> {
protected:
    using PopupPresenter<TPopupView>::PopupPresenter;

    virtual TViewEntity GetViewEntity() = 0;

    Task<> AfterInit() override {
        if (this->PopupView()) this->PopupView()->SetViewEntity(GetViewEntity());
        return PopupPresenter<TPopupView>::AfterInit();
    }

private:
    Task<Handle<TPopupView>> SpawnView() final {
        return this->popupsViewsSpawner_->template InstantiatePopupAtTop<TPopupView>(
            this->PopupViewPrefabKey(), this->GetPopupLayer(), GetViewEntity(), {});
    }
};

}  // namespace quillon
