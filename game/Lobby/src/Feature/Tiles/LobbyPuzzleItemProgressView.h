#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

/// How much of a puzzle is done, as a bar and a percentage.
class LobbyPuzzleItemProgressView final : public BaseView {
public:
    struct Parts {
        Handle<Node> progressBarContainer;
        /// Filled as far as the progress.
        Handle<Image> image;
        Handle<Text> progressText;
    };

    explicit LobbyPuzzleItemProgressView(Parts parts) : parts_(std::move(parts)) {}

    /// A whole percentage that never reaches 100, so that only a finished puzzle looks finished.
    static int Percent(float progress);

    /// `progress` runs from 0 to 1.
    void ChangeState(bool on, float progress) const;

private:
    Parts parts_;
};

}  // namespace quillon
