/*
 * Ties a puzzle's two picture links to asset references, through which the pictures are loaded and
 * their status is read. The status checks only look at a reference and start no load.
 */
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"

#include "game/Configurations/src/Infrastructure/Rows/AssetReference.h"

namespace quillon {
namespace {

constexpr auto DefaultResource = "defaultResource";

// A link without a reference matches no status, so all three checks are false for it.
bool HasStatus(const DlcResourceLink& link, AssetReference::Status status) {
    return link.assetReference && link.assetReference->GetStatus() == status;
}

}  // namespace

void PuzzleLevel::FillFrom(PuzzleRow parsed) {
    // The row goes in first, because the references are built from the guids it brings.
    PuzzleRow::FillFrom(std::move(parsed));
    for (auto* link : {&pixelImageRes, &finalImageRes})
        link->assetReference = std::make_shared<AssetReference>(link->guid);
}

Task<std::optional<Sprite>> PuzzleLevel::GetPixelatedSpriteResource() {
    return LoadAsset<Sprite>(pixelImageRes, {}, DefaultResource);
}

Task<std::optional<Sprite>> PuzzleLevel::GetFinalSpriteResource() {
    return LoadAsset<Sprite>(finalImageRes, {}, DefaultResource);
}

bool PuzzleLevel::IsSpriteLoadFailed(const DlcResourceLink& resourceLink) {
    return HasStatus(resourceLink, AssetReference::Status::Failed);
}

bool PuzzleLevel::IsSpriteLoadComplete(const DlcResourceLink& resourceLink) {
    return HasStatus(resourceLink, AssetReference::Status::Succeeded);
}

bool PuzzleLevel::IsSpriteLoading(const DlcResourceLink& resourceLink) {
    return HasStatus(resourceLink, AssetReference::Status::Loading);
}

// The pointers lead into this puzzle, so the map must not outlive it.
std::map<std::string_view, const DlcResourceLink*> PuzzleLevel::LinksByField() const {
    return {{"pixelImageRes", &pixelImageRes}, {"finalImageRes", &finalImageRes}};
}

}  // namespace quillon
