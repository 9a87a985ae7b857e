#pragma once

#include "engine/scene/Handle.h"

namespace quillon {

class Node;

/// `IView<>` marks a view; `IView<TViewEntity>` is one that is handed the data it shows.
template <class TViewEntity = void>
class IView;

template <>
class IView<void> {
public:
    virtual ~IView() = default;
};

template <class TViewEntity>
class IView : public IView<> {
public:
    virtual Handle<Node> ViewRootObject() const = 0;
    virtual const TViewEntity& ViewEntity() const = 0;
    virtual void SetViewEntity(TViewEntity viewEntity) = 0;
};

}  // namespace quillon
