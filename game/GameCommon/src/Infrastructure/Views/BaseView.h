#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace quillon {

/// The base of the views of every screen.
class BaseView : public Component {
public:
    Event<Handle<BaseView>> OnViewDestroyed;

    Node& UiRect() const { return GetNode(); }
    int SiblingIndex() const { return UiRect().SiblingIndex(); }
    Vec2 RectSize() const { return UiRect().Size(); }

    void SetActive(bool active) { UiRect().SetActive(active); }
    /// The view ends up on its anchor, at its own size.
    void SetParent(Node& parent) {
        UiRect().SetParent(parent);
        UiRect().SetAnchoredPosition({});
        UiRect().SetScale(1);
    }
    /// In the world.
    void SetPosition(Vec2 position) { UiRect().SetWorldPosition(position); }
    void SetSizeDelta(Vec2 sizeDelta) { UiRect().SetSizeDelta(sizeDelta); }
    void SetSiblingIndex(int index) { UiRect().SetSiblingIndex(index); }
    void Destroy() { UiRect().Destroy(); }

protected:
    BaseView() = default;

    /// An override calls this one.
    void OnDestroy() override { OnViewDestroyed.Raise(*this); }
};

}  // namespace quillon
