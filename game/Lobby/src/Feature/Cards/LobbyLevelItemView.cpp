/*
 * Shows one level's piece: its part of the picture, its veil and its percentage. Init stores the
 * data first, because the started state it then shows is worked out from it.
 */
#include "game/Lobby/src/Feature/Cards/LobbyLevelItemView.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/Lobby/src/Feature/Carousel/LobbyCarouselView.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/RectTransformHelper.h"

namespace quillon {

void LobbyLevelItemView::Init(LobbyLevelItemViewData data) {
    data_ = std::move(data);
    SetSelectionState(data_.IsComplete);
    SetImage(data_);
    SetProgress(IsStarted(), data_.Progress);
}

void LobbyLevelItemView::SetSelectionState(bool selected) {
    // The state is empty until the first call, so that call goes through even for false.
    if (std::exchange(currentSelectedState_, selected) == selected) return;
    fading_.Kill();
    fading_ = tween::Fade(*parts_.uncompletedCanvasGroup, selected ? 0 : 1, LobbyCarouselView::SelectTimeInSec)
                  .From(selected ? 1 : 0);
    parts_.completedStroke->SetEnabled(selected);
}

void LobbyLevelItemView::SetImage(const LobbyLevelItemViewData& data) const {
    Node& rect = parts_.image->GetNode();
    parts_.image->SetSprite(data.Sprite);
    RectTransformHelper::SetPosition(rect, data.SpritePosition);
    // The smaller ratio keeps the sprite's proportions: 65 by 65 in a cell of 195 by 262 becomes
    // 195 by 195.
    const Vec2 room = RectSize() / data.Sprite.Size();
    rect.SetSize(data.Sprite.Size() * std::min(room.x, room.y));
}

void LobbyLevelItemView::SetProgress(bool isInProgress, float progress) const {
    ProgressText().GetNode().SetActive(isInProgress);
    // Rounded down, so 0.999 shows 99% and not 100%.
    if (isInProgress) ProgressText().SetText(fmt::format("{}%", static_cast<int>(std::floor(progress * 100))));
}

}  // namespace quillon
