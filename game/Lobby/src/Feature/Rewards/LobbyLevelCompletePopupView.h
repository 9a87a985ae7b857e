#pragma once

#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Flies the piece of the level just won onto its card. Its animator has the path "endMove", the size "endSize" and
/// the moment "flyCompleteSound".
class LobbyLevelCompletePopupView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/LobbyLevelCompletePopup";

    explicit LobbyLevelCompletePopupView(Handle<ScriptableAnimator> scriptableAnimation)
        : scriptableAnimation_(std::move(scriptableAnimation)) {}

    ScriptableAnimator& ScriptableAnimation() const { return *scriptableAnimation_; }

private:
    Handle<ScriptableAnimator> scriptableAnimation_;
};

Handle<LobbyLevelCompletePopupView> BuildLobbyLevelCompletePopup(Node& root);

}  // namespace quillon
