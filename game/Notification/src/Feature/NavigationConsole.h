#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/shell/IApplication.h"

namespace quillon {

/// Relays the application's focus to whoever holds it, and keeps its node across scenes.
class NavigationConsole final : public Component {
public:
    void Inject(const std::shared_ptr<IApplication>& application) {
        focus_ = application->OnFocus.Subscribe([this](bool focused) { ChangeApplicationFocus.Raise(focused); });
    }

    Event<bool> ChangeApplicationFocus;

private:
    void Awake() override { GetNode().KeepAcrossScenes(); }

    Subscription focus_;
};

}  // namespace quillon
