#pragma once

#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// Fades a subtree, or turns its input off. Groups within groups multiply.
class CanvasGroup final : public DrawModifier {
public:
    struct Options {
        float alpha = 1;
        /// When false, the pointer passes through.
        bool blocksRaycasts = true;
        /// When false, controls are still hit but do nothing.
        bool interactable = true;
    };

    CanvasGroup() = default;
    explicit CanvasGroup(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    float Alpha() const { return options_.alpha; }
    /// Kept between 0 and 1.
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return options_.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { options_.blocksRaycasts = blocks; }
    bool IsInteractable() const { return options_.interactable; }
    void SetInteractable(bool interactable) { options_.interactable = interactable; }

    /// Whether every group on the node and above it is interactable.
    static bool AllowInteraction(const Node& node);

    void Modify(DrawScope& scope) const override;

private:
    Options options_;
};

}  // namespace quillon
