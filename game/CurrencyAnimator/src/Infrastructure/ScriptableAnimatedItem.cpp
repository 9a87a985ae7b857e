/*
 * Gives a spawned item its run's sprite and text, skipping a part the item lacks.
 */
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimatedItem.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void ScriptableAnimatedItem::Initialize(const Sprite& itemSprite, const std::optional<std::string>& rewardDescription) {
    if (itemSprite && parts_.image) parts_.image->SetSprite(itemSprite);
    // An empty description still replaces the text; only an absent one leaves it.
    if (rewardDescription && parts_.rewardDescriptionText) parts_.rewardDescriptionText->SetText(*rewardDescription);
}

}  // namespace quillon
