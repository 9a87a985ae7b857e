#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace quillon {

/// The two ends of the vertical gradient on a difficulty's stars.
struct LobbyDifficultyColors {
    Color top;
    Color bottom;
};

/// A puzzle's difficulty as a row of stars, coloured by how hard it is.
class LobbyPuzzleItemDifficultyView final : public Component {
public:
    struct Parts {
        LobbyDifficultyColors veryEasyColors;
        LobbyDifficultyColors easyColors;
        LobbyDifficultyColors normalColors;
        LobbyDifficultyColors littleHardColors;
        LobbyDifficultyColors hardColors;
        /// In order; as many as the hardest puzzle has.
        std::vector<Handle<Image>> stars;
    };

    /// Easy is also the colour of every difficulty that has none of its own.
    explicit LobbyPuzzleItemDifficultyView(Parts parts) : parts_(std::move(parts)) {}

    /// Shows `difficulty` stars; -1 hides the whole view and leaves the stars as they were.
    void Init(int difficulty) const;

    const LobbyDifficultyColors& ColorsFor(int difficulty) const;

private:
    Parts parts_;
};

}  // namespace quillon
