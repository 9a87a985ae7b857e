#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/Gameplay/src/Feature/Effects/ShinyTexture.h"

namespace quillon {

struct GameStateModel;
class GameTableModel;

/// Sends a shine across each colour that the player finishes. Serves one level.
class CompletedColorHighlighter : public TaskOwner {
public:
    CompletedColorHighlighter(std::shared_ptr<GameTableModel> gameTableModel,
                              std::shared_ptr<GameStateModel> gameStateModel)
        : gameTableModel_(std::move(gameTableModel)), gameStateModel_(std::move(gameStateModel)) {}

    /// `imageHolder` is the parent of the field's cells.
    void Initialize(Node& imageHolder, Template<ShinyTexture> shinyTexturePrefab);
    void Dispose();

private:
    void OnTableUpdated(int colorIndex, float fill);
    Task<> PlayAsync(Handle<ShinyTexture> shine, CancellationToken token);

    CancellationSource cancellationTokenSource_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<GameStateModel> gameStateModel_;
    Handle<Node> imageHolder_;
    Template<ShinyTexture> shinyTexturePrefab_;
    Subscription watching_;
};

}  // namespace quillon
