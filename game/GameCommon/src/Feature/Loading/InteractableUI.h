/*
 * Holds the completion source of the current blocking; whether there is one is the whole state,
 * and SetInteractable acts only on a change.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Infrastructure/Loading/IInteractableUI.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

class InteractableUI final : public IInteractableUI {
public:
    explicit InteractableUI(std::shared_ptr<INavigation> navigation) : navigation_(std::move(navigation)) {}

    // True from the moment SetInteractable(true) stores a source, even before the popup has
    // opened.
    bool IsInteractable() const override { return completionSource_.has_value(); }
    Task<> SetInteractable(bool interactable) override;

private:
    std::shared_ptr<INavigation> navigation_;
    /// Of the current blocking.
    std::optional<CompletionSource<>> completionSource_;
};

}  // namespace quillon
