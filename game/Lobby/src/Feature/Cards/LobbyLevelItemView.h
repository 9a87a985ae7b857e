#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/SplitImageData.h"

namespace quillon {

class CanvasGroup;
class Graphic;
class Image;
class Text;

struct LobbyLevelItemViewData {
    std::string LevelId;
    quillon::Sprite Sprite;
    SplitImagePosition SpritePosition = SplitImagePosition::None;
    bool IsFullImage = false;
    bool IsComplete = false;
    float Progress = 0;
};

/// One level's piece of a card. It is veiled until the level is complete, or is the one to play next.
class LobbyLevelItemView final : public BaseView {
public:
    static constexpr auto Key = "LobbyLevelItemPrefab";

    struct Parts {
        Handle<Image> image;
        Handle<Graphic> completedStroke;
        Handle<Text> progressText;
        Handle<CanvasGroup> uncompletedCanvasGroup;
        Handle<Node> itemCenter;
    };

    explicit LobbyLevelItemView(Parts parts) : parts_(std::move(parts)) {}

    void Init(LobbyLevelItemViewData data);
    void SetSelectionState(bool selected);
    /// Fits the sprite into the piece's present size.
    void SetImage(const LobbyLevelItemViewData& data) const;
    void SetProgress(bool isInProgress, float progress) const;

    bool IsCompleted() const { return data_.IsComplete; }
    /// Also with every piece in its place, until the level has been won.
    bool IsStarted() const { return !data_.IsComplete && data_.Progress > 0; }
    const std::string& LevelId() const { return data_.LevelId; }
    Text& ProgressText() const { return *parts_.progressText; }
    Image& LevelImage() const { return *parts_.image; }
    Node& ItemCenter() const { return *parts_.itemCenter; }

private:
    Parts parts_;
    LobbyLevelItemViewData data_;
    std::optional<bool> currentSelectedState_;
    Tween fading_;
};

}  // namespace quillon
