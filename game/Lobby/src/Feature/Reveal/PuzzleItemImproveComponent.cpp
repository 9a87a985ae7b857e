#include "game/Lobby/src/Feature/Reveal/PuzzleItemImproveComponent.h"

#include "engine/motion/Animator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Image.h"

namespace quillon {

Task<> PuzzleItemImproveComponent::PlayImproveAnimationAsync(Sprite pixelatedSprite, Sprite finalSprite) {
    parts_.pixelatedImage->SetSprite(std::move(pixelatedSprite));
    parts_.finalImage->SetSprite(std::move(finalSprite));
    parts_.container->SetActive(true);
    co_await WaitUntil([this] { return !parts_.animator->IsRunning() || parts_.animator->IsPastEnd(); });
    Stop();
}

void PuzzleItemImproveComponent::Stop() {
    parts_.container->SetActive(false);
    // A final picture is large, and must not be kept alive from here.
    parts_.pixelatedImage->SetSprite({});
    parts_.finalImage->SetSprite({});
}

}  // namespace quillon
