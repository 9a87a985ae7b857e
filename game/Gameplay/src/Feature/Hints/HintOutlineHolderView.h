/*
 * Declares a scene component that files outline families under an integer colour index, with one
 * coroutine that fades hints in for a set of header cells and another that fades out. The fade-in
 * takes a cancellation token and the fade-out takes none.
 */
#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Gameplay/src/Infrastructure/Hints/IHintOutlineHolderView.h"

namespace quillon {

class Canvas;
class CanvasGroup;

class HintOutlineHolderView final : public Component, public IHintOutlineHolderView {
public:
    struct Parts {
        Handle<Canvas> canvas;
        Handle<CanvasGroup> canvasGroup;
        /// What a whole fade-in aims at, and the bounds of one place's share in it.
        int totalAnimationDurationInMilliseconds = 700;
        int minSingleAnimationDurationInMilliseconds = 100;
        int maxSingleAnimationDurationInMilliseconds = 400;
        int fadeOutAnimationDurationInMilliseconds = 300;
    };

    explicit HintOutlineHolderView(Parts parts) : parts_(std::move(parts)) {}

    void InsertOutlineFamily(int colorIndex, HeaderGridCellOutlines headerCellOutlines) override;
    Task<> FadeInHintsAsync(int colorIndex, GridCells headerCells, CancellationToken token) override;
    Task<> FadeOutAsync() override;

private:
    void Awake() override;
    void FadeInSingleHint(const Handle<IOutline>& outline, std::chrono::milliseconds duration);

    Parts parts_;
    // One colour index can hold several families, since each key maps to a vector of them.
    std::map<int, std::vector<HeaderGridCellOutlines>> outlines_;
};

}  // namespace quillon
