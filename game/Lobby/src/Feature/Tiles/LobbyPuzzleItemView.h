#pragma once

#include <functional>
#include <string_view>

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/recycling/CarouselCell.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleAdBadgeView.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleGroup.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemDifficultyView.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemProgressView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/PictureRetry.h"

namespace quillon {

class LobbyCheatModel;

/// A puzzle's tile in a grid: its picture, stars, badges and marks, for the group it is shown in. It follows its
/// record and the debug switch for as long as it is enabled. Back in a grid's pool it shows no puzzle.
class LobbyPuzzleItemView final : public CarouselCell<LobbyPuzzlePtr> {
public:
    static constexpr auto Key = "Lobby/PuzzleTile";

    enum class AnimationState : std::uint8_t {
        None = 0,
        Loading = 1,
        Idle = 2,
        Intro = 3,
        Outro = 4,
        LockedIntro = 5,
        LockedIdle = 6,
        Unlocking = 7,
        NewLabel = 8,
    };
    /// The animator's state for each; none for `None`.
    static std::string_view AnimatorStateOf(AnimationState state);

    struct Parts {
        Handle<CanvasGroup> mainCanvasGroup;
        /// Everything but the frame, which the loading animation hides.
        Handle<Node> elementsGroup;
        Handle<Node> subBg;
        /// Stands in for the picture until it has come.
        Handle<Node> dummy;
        Handle<Image> preview;
        /// The picture's edge for whole and for cropped pictures.
        int imageFullSize = 0;
        int imageCroppedSize = 0;
        Handle<Button> button;
        Handle<Node> badgesContainer;
        Handle<Node> newIconContainer;
        Handle<Node> limitedIconContainer;
        Handle<LobbyPuzzleAdBadgeView> adBadge;
        Handle<Node> completeIcon;
        Handle<LobbyPuzzleItemDifficultyView> difficultyView;
        Handle<LobbyPuzzleItemProgressView> progressView;
        Handle<Animator> animator;
        Handle<Canvas> difficultyCanvas;
        /// Optional.
        Handle<Text> puzzleIdText;
    };

    explicit LobbyPuzzleItemView(Parts parts) : parts_(std::move(parts)) {}

    /// Raised by a grid after it has bound the tile, with the tile's index in the grid.
    Event<int> OnCellGenerated;

    /// Null for a tile that shows no puzzle.
    const LobbyPuzzlePtr& Data() const { return data_; }
    void SetData(LobbyPuzzlePtr data) { data_ = std::move(data); }
    AnimationState CurrentAnimationState() const { return currentAnimState_; }

    void Init(LobbyPuzzlePtr data, LobbyPuzzleGroup type, std::shared_ptr<LobbyCheatModel> lobbyCheatModel);
    /// With no record only `Data` changes.
    void Refresh(const LobbyPuzzlePtr& data) override;
    void Release() override;
    /// Runs `ask` for the picture of the puzzle shown now, and again later for as long as that picture has not come
    /// and the tile still shows the puzzle.
    void KeepAskingForPicture(std::function<Task<>()> ask);

    void PlayAnimation(AnimationState state, bool forceComplete);
    /// The current animation has run past its end at least once.
    bool IsAnimationPlaying() const;
    /// Leaves an animation that has not yet reached its end running.
    void StopAnimation();

    Node& RectTransform() const { return GetNode(); }
    CanvasGroup& MainCanvasGroup() const { return *parts_.mainCanvasGroup; }
    void SetViewVisible(bool visible) const { parts_.mainCanvasGroup->SetAlpha(visible ? 1 : 0); }
    void SetInteractable(bool interactable) const { parts_.button->SetInteractable(interactable); }
    Button& GetButton() const { return *parts_.button; }
    void SetFinalSprite() const;
    /// -1 lets the stars sort with the tile.
    void SetDifficultyCanvasSortingOrder(int order) const;
    static bool IsShowProgress(float progress, bool isStarted) { return progress > 0 || isStarted; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReInitializeData();
    void StopListening();
    void UpdateData();
    void SetState();
    void ShowPicture() const;
    void ShowDebugPuzzleName() const;
    void ShowBadges() const;
    void SetProgressStatus() const;

    Parts parts_;
    LobbyPuzzlePtr data_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
    LobbyPuzzleGroup type_ = LobbyPuzzleGroup::All;
    bool initialized_ = false;
    AnimationState currentAnimState_ = AnimationState::None;
    Subscriptions listening_;
    PictureRetry askingForPicture_;
};

Handle<LobbyPuzzleItemView> BuildPuzzleTile(Node& root);

}  // namespace quillon
