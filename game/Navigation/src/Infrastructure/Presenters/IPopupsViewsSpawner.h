/*
 * Turns an untyped spawn into a typed view and, where asked, hands it an entity. The public
 * templates call one of two virtual functions that a derived class implements, pass the resulting
 * task through a type check, and in the entity overloads then set the entity. The caller's task
 * ends after these steps, so the view it receives is a T that already has its entity.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/Routes/PopupLayer.h"

namespace quillon {

/// Puts views on the popup layers, each above those already there. A spawn fails when there is no such template.
class IPopupsViewsSpawner {
public:
    virtual ~IPopupsViewsSpawner() = default;

    template <class T>
    Task<Handle<T>> InstantiatePopupAtTop(std::string popupPrefabPath, PopupLayer popupLayer,
                                          CancellationToken token = {}) {
        return ViewAs<T>(SpawnByKey(std::move(popupPrefabPath), popupLayer, std::move(token)));
    }

    // The token has no default here, so a call with three arguments means the overload without an
    // entity.
    template <class T, class TViewEntity>
    Task<Handle<T>> InstantiatePopupAtTop(std::string popupPrefabPath, PopupLayer popupLayer, TViewEntity viewEntity,
                                          CancellationToken token) {
        return WithEntity(InstantiatePopupAtTop<T>(std::move(popupPrefabPath), popupLayer, std::move(token)),
                          std::move(viewEntity));
    }

    // For a template that is already at hand: no key is looked up, and Spawn gets the template by
    // value.
    template <class T, class TViewEntity>
    Task<Handle<T>> InstantiatePopupAtTop(const Template<T>& popupPrefab, PopupLayer popupLayer, TViewEntity viewEntity,
                                          CancellationToken token) {
        return WithEntity(ViewAs<T>(Spawn(popupPrefab, popupLayer, std::move(token))), std::move(viewEntity));
    }

protected:
    // The parameters are taken by value because an implementation may suspend, and a reference to
    // the caller's string could then dangle.
    virtual Task<Handle<Component>> SpawnByKey(std::string key, PopupLayer layer, CancellationToken token) = 0;
    virtual Task<Handle<Component>> Spawn(Template<Component> prefab, PopupLayer layer, CancellationToken token) = 0;

private:
    template <class T>
    static Task<Handle<T>> ViewAs(Task<Handle<Component>> spawn) {
        const auto spawned = co_await spawn;
        // The type is checked at run time because the spawn functions know the view as a
        // Component. A key whose template holds another view compiles and fails here.
        if (auto view = spawned.template As<T>()) co_return view;
        spawned->GetNode().Destroy();
        throw std::logic_error("The view of \"" + spawned->GetNode().Name() + "\" is no " + TypeName<T>());
    }

    template <class T, class TViewEntity>
    static Task<Handle<T>> WithEntity(Task<Handle<T>> spawn, TViewEntity entity) {
        const auto view = co_await spawn;
        // When the spawn or the type check fails, the exception leaves at the await above and the
        // entity is dropped unused.
        view->SetViewEntity(std::move(entity));
        co_return view;
    }
};

}  // namespace quillon
