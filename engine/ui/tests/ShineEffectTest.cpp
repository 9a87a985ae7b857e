
/*
 * Checks that the shine adds batches to the painted mesh only while its sweep is running.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/ShineEffect.h"
#include "tests/support/SceneTest.h"

namespace quillon {

namespace {

using ShineEffectTest = SceneTest;

TEST_F(ShineEffectTest, CostsDrawCallsOnlyWhileItSweeps) {
    const auto node = root.AddChild("Picture", {.size = {400, 200}});
    node->Add<Image>();
    const auto shine = node->Add<ShineEffect>(ShineEffect::Options{.duration = 1s});
    Painter painter(scene);
    const auto batches = [&] { return painter.Paint().GetMesh().Batches(); };
    EXPECT_EQ(batches().size(), 1U);

    shine->Play();
    StepFor(0.5s);
    // An assertion that stops the test, since the next line reads the third batch.
    ASSERT_EQ(batches().size(), 4U);
    EXPECT_EQ(batches()[2].stencilDepth, 1) << "The band is cut to the image";

    // The steps now add up to 1.1 seconds, past the duration of 1 second.
    StepFor(0.6s);
    EXPECT_FALSE(shine->IsPlaying());
    EXPECT_EQ(batches().size(), 1U);
}

}  // namespace

}  // namespace quillon
