/*
 * Checks each sampler screen for fit and legibility. SetUp builds the screen that the parameter
 * holds and waits for its motion to settle; one test then resizes the window and measures texts
 * and buttons, the other compares each text's colour with the pixel drawn behind it. Both look
 * only at what Front returns, so the widgets under a popup are left out.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "game/Theme/Theme.h"
#include "game/Theme/tests/Sampler.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

// Undoes the sRGB curve before weighing the channels, since they add up to brightness only in
// linear light. Alpha plays no part.
float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

// The same in either order: white on black gives 1.05 / 0.05 = 21, and black on white gives 1 /
// 21, which is turned over.
float Contrast(Color first, Color second) {
    const float ratio = (Luminance(first) + 0.05F) / (Luminance(second) + 0.05F);
    return std::max(ratio, 1 / ratio);
}

struct Screen {
    std::string name;
    void (*build)(Node&);

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

class LookTest : public EngineTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GetParam().build(root);
        StepFor(0.5s);
    }

    /// The popup, where there is one: what lies under a dimmer is not meant to be read or pressed.
    Node& Front() const {
        // Has to match the node name in BuildSettings; otherwise the whole screen, covered widgets
        // included, would be checked.
        const auto popup = root.Find("Settings");
        return popup ? *popup : root;
    }

    void ExpectFit() const {
        const Rect canvas = scene.SafeArea();
        for (const auto& text : Front().GetAllInChildren<Text>()) {
            SCOPED_TRACE(text->GetText());
            EXPECT_FALSE(text->Overflows());
            EXPECT_GE(text->ShownFontSize(), 34);
            EXPECT_TRUE(
                text->GetNode().Parent()->WorldRect().Inset(Insets::All(-0.5F)).Contains(text->GetNode().WorldRect()));
        }
        for (const auto& button : Front().GetAllInChildren<Button>()) {
            // The dimmer covers the window, so it may reach beyond the safe area.
            if (button->GetNode().Name() == "Background") continue;
            SCOPED_TRACE(button->GetNode().Name());
            const Rect target = button->GetNode().WorldRect();
            EXPECT_GE(std::round(std::min(target.Width(), target.Height())), 130);
            EXPECT_TRUE(canvas.Contains(target));
            EXPECT_EQ(PointerRouter::WouldPress(*button), button->IsInteractable());
        }
    }
};

TEST_P(LookTest, FitsEveryShapeOfWindow) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(1080, 2400), Vec2Int(1280, 800)}) {
        const auto name = fmt::format("theme-{}-{}x{}", GetParam().name, size.x, size.y);
        SCOPED_TRACE(name);
        Resize(size);
        Step();
        ExpectFit();
        RecordProperty(name + "-draw-calls", Screenshot(name));
    }
}

TEST_P(LookTest, TextStandsOutFromWhatIsDrawnBehindIt) {
    const auto texts = Front().GetAllInChildren<Text>();
    // Hidden so that the capture holds only the ground at each text's centre.
    for (const auto& text : texts) text->SetAlpha(0);
    const Bitmap behind = player.Capture();

    for (const auto& text : texts) {
        const Vec2Int pixel(scene.GetViewport().ToWindow(text->GetNode().WorldRect().Center()));
        // Window y counts up from the bottom, bitmap rows down from the top: in a bitmap 800 high,
        // y = 0 is row 799.
        const Color ground = behind.At({pixel.x, behind.Height() - 1 - pixel.y}).ToColor();
        EXPECT_GE(Contrast(text->GetColor(), ground), 4.5F) << text->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LookTest,
                         testing::Values(Screen{"welcome", theme::sampler::BuildWelcome},
                                         Screen{"widgets", theme::sampler::BuildWidgets},
                                         Screen{"popup", theme::sampler::BuildSettings}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quillon
