#pragma once

#include <utility>

#include "engine/scene/Template.h"

namespace quillon {

/// Instantiates templates through the container, so that their components get what they need. An instance
/// outlives its scene unless `dontDestroy` is false.
class ISceneObjectFactory {
public:
    virtual ~ISceneObjectFactory() = default;

    template <class T>
    Handle<T> CreateFromComponentOnPrefab(const Template<T>& componentOnPrefab, bool dontDestroy = true) {
        return Create(componentOnPrefab, dontDestroy).template As<T>();
    }

    template <class TView, class TViewEntity>
    Handle<TView> CreateFromView(const Template<TView>& view, TViewEntity viewEntity, bool dontDestroy = true) {
        const auto copy = CreateFromComponentOnPrefab(view, dontDestroy);
        copy->SetViewEntity(std::move(viewEntity));
        return copy;
    }

    virtual Handle<Node> CreateFromPrefab(const Template<Node>& prefab) = 0;

protected:
    virtual Handle<Component> Create(const Template<Component>& prefab, bool dontDestroy) = 0;
};

}  // namespace quillon
