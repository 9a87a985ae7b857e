#pragma once

#include <optional>

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarItemData.h"

namespace quillon {

class Image;
class Slider;
class Text;

/// A checkpoint of the journey bar, or the line between two.
class BaseLobbyProgressBarItemView : public BaseView {
public:
    /// None for a line.
    const std::optional<LobbyProgressBarItemData>& Data() const { return data_; }

    void ChangeTextIntensity(bool isActive);
    /// Only a plain checkpoint looks different once it is passed.
    virtual void SetState(bool /*isPassed*/) {}

protected:
    explicit BaseLobbyProgressBarItemView(Handle<Text> levelText = nullptr) : levelText_(std::move(levelText)) {}

    void Show(const LobbyProgressBarItemData& data, bool isActive);

private:
    Handle<Text> levelText_;
    std::optional<LobbyProgressBarItemData> data_;
};

class LobbyProgressBarCheckpointView final : public BaseLobbyProgressBarItemView {
public:
    struct Parts {
        Handle<Text> levelText;
        /// Before and after it is passed.
        Handle<Node> item, itemActive;
    };

    explicit LobbyProgressBarCheckpointView(Parts parts)
        : BaseLobbyProgressBarItemView(parts.levelText), parts_(std::move(parts)) {}

    void Initialize(const LobbyProgressBarItemData& data, bool isActive) { Show(data, isActive); }
    void SetState(bool isPassed) override;

private:
    Parts parts_;
};

class LobbyProgressBarRewardCheckpointView final : public BaseLobbyProgressBarItemView {
public:
    struct Parts {
        Handle<Text> levelText;
        Handle<Node> labelNew, labelLimited;
        Handle<Node> puzzleGroup;
        Handle<Node> giftImage;
        Handle<Image> puzzleImage;
        /// Stands in for a thumbnail that has not arrived.
        Handle<Node> placeholder;
    };

    explicit LobbyProgressBarRewardCheckpointView(Parts parts)
        : BaseLobbyProgressBarItemView(parts.levelText), parts_(std::move(parts)) {}

    void Initialize(const LobbyProgressBarItemData& data, bool isActive);

private:
    void ShowThumbnail(const Sprite& thumbnail) const;

    Parts parts_;
    Subscription thumbnailUpdates_;
};

/// The line that leads to a checkpoint.
class LobbyProgressBarDummyView final : public BaseLobbyProgressBarItemView {
public:
    explicit LobbyProgressBarDummyView(Handle<Slider> slider) : slider_(std::move(slider)) {}

    void Initialize(bool isPassed) { SetFill(isPassed ? 1 : 0); }
    /// From 0 to 1.
    void SetFill(float amount);

private:
    Handle<Slider> slider_;
};

}  // namespace quillon
