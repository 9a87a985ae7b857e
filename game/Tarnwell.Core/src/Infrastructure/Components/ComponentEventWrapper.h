#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace quillon {

/// Tells of its node's creation and destruction: first whom the template wired, then the listeners.
class ComponentEventWrapper final : public Component {
public:
    struct Parts {
        std::function<void()> onAwake;
        std::function<void()> onDestroy;
    };

    explicit ComponentEventWrapper(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnAwakeEvent;
    Event<> OnDestroyEvent;

private:
    void Awake() override {
        if (parts_.onAwake) parts_.onAwake();
        OnAwakeEvent.Raise();
    }

    void OnDestroy() override {
        if (parts_.onDestroy) parts_.onDestroy();
        OnDestroyEvent.Raise();
    }

    Parts parts_;
};

}  // namespace quillon
