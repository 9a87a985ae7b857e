#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Gameplay/src/Infrastructure/Hints/IHintOutlineHolderView.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

struct GameStateModel;
class HintModel;

/// Outlines the places that a hint reveals, and keeps only the selected colour's on show.
class BaseHintOutlineHighlighterService : public TaskOwner {
public:
    BaseHintOutlineHighlighterService(std::shared_ptr<GameStateModel> gameStateModel,
                                      std::shared_ptr<HintModel> hintModel,
                                      std::shared_ptr<GameTableModel> gameTableModel);
    virtual ~BaseHintOutlineHighlighterService() = default;

    void Initialize(Handle<IHintOutlineHolderView> hintOutlineHolderView);
    /// One hint. The model hears of it inside the call; the task ends with the fade-in, however that ends.
    virtual Task<> OutlineAsync(int colorIndex, bool animate, CancellationToken token) = 0;
    void Dispose();

protected:
    /// An override calls this one, and then shows what the new colour has had hinted.
    virtual void OnColorIndexChanged(int colorIndex);

    /// Draws the places' outlines, records the hint, and fades them in if asked.
    Task<> RevealAsync(int colorIndex, std::vector<GridHeaderFamily> families, bool animate, CancellationToken token);
    /// Opaque, however far its fade-in had come.
    static void ShowAgain(const GridHeaderFamily& family);

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<HintModel> hintModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;

private:
    Task<> RunAnimationAsync(GridCells headerCells, CancellationToken token);
    void RemoveAllOutline() const;

    Handle<IHintOutlineHolderView> hintOutlineHolderView_;
    /// Ends every fade-in that is running.
    CancellationSource hintAnimationCancellationSource_;
    Subscription watchingColor_;
};

}  // namespace quillon
