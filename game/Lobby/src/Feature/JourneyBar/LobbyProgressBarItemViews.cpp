/*
 * Fills the journey bar's checkpoints, rewards and lines with their data. Show keeps the data,
 * lets the virtual SetState pick the look, then writes the level and its intensity. A reward goes
 * on to choose between puzzle and gift, and listens for changes to its puzzle.
 */
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarItemViews.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void BaseLobbyProgressBarItemView::ChangeTextIntensity(bool isActive) {
    constexpr float InactiveAlpha = 0.48F;
    levelText_->SetAlpha(isActive ? 1 : InactiveAlpha);
}

void BaseLobbyProgressBarItemView::Show(const LobbyProgressBarItemData& data, bool isActive) {
    data_ = data;
    SetState(data.IsPassed);
    levelText_->SetText(std::to_string(data.Level));
    ChangeTextIntensity(isActive);
}

void LobbyProgressBarCheckpointView::SetState(bool isPassed) {
    parts_.item->SetActive(!isPassed);
    parts_.itemActive->SetActive(isPassed);
}

void LobbyProgressBarRewardCheckpointView::Initialize(const LobbyProgressBarItemData& data, bool isActive) {
    Show(data, isActive);
    const LobbyPuzzlePtr& puzzle = data.PuzzleData;
    parts_.puzzleGroup->SetActive(puzzle != nullptr);
    parts_.giftImage->SetActive(puzzle == nullptr);
    // A gift has no thumbnail or labels to fill in.
    if (!puzzle) return;

    parts_.labelNew->SetActive(!puzzle->IsLimited);
    parts_.labelLimited->SetActive(puzzle->IsLimited);
    ShowThumbnail(puzzle->PixelatedSprite);
    // The handler reads the sprite afresh on each update, so a thumbnail that arrives after
    // Initialize takes the placeholder's place.
    thumbnailUpdates_ = puzzle->OnDataUpdated.Subscribe([this, puzzle] { ShowThumbnail(puzzle->PixelatedSprite); });
}

void LobbyProgressBarRewardCheckpointView::ShowThumbnail(const Sprite& thumbnail) const {
    parts_.puzzleImage->SetSprite(thumbnail);
    parts_.puzzleImage->GetNode().SetActive(static_cast<bool>(thumbnail));
    parts_.placeholder->SetActive(!thumbnail);
}

void LobbyProgressBarDummyView::SetFill(float amount) {
    slider_->SetValue(amount);
}

}  // namespace quillon
