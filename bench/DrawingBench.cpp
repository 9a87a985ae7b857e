/*
 * Measures the frame cost of a crowded scene: updating and batching it, the same with the drawing
 * order disturbed, and drawing it with GL. BusyScene owns the loop, the scene and the painter; its
 * Frame runs the components' updates and then paints the draw list. The first two benchmarks time
 * Frame, while the last paints one list and draws it again and again.
 */
#include <cmath>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/ArtLibrary.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/shell/sdl/SdlFontFace.h"
#include "engine/shell/sdl/SdlImageCodec.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/text/Text.h"

namespace quillon {
namespace {

std::shared_ptr<ArtLibrary> BuiltInArt() {
    // Resolves the link to the running program, so that the art is found from any working
    // directory.
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    return std::make_shared<ArtLibrary>(programs / "../share/quillon/resources", std::make_shared<SdlImageCodec>(),
                                        OpenSdlFontFace);
}

/// Circles around where it started.
class Wanderer final : public Component {
public:
    Wanderer(Vec2 home, float phase) : home_(home), phase_(phase) {}

private:
    void Update() override {
        // Advances by time rather than by frames, so the speed does not depend on the frame rate.
        phase_ += DeltaTime();
        GetNode().SetAnchoredPosition(home_ + Vec2(std::cos(phase_), std::sin(phase_)) * 16.0F);
    }

    Vec2 home_;
    float phase_;
};

/// A backdrop, a card, and 1,500 images with 100 labels among them, all on screen and all moving.
class BusyScene {
public:
    BusyScene() {
        Node& root = scene_.Root();
        root.AddChild("Backdrop")->Add<Shape>(Shape::Options{.bottomColor = Color::Hex(0xFBF3E4)});
        const auto card = root.AddChild("Card", Placement::Fill(Insets::All(20)));
        card->Add<Shape>(Shape::Options{.radius = 48});

        const std::array icons{"icons/star", "icons/heart", "icons/hint", "icons/lock", "icons/gift"};
        for (int i = 0; i < 1500; ++i) {
            const auto node = card->AddChild("Image", {.size = {34, 34}, .anchor = Anchor::BottomLeft});
            node->Add<Image>(Image::Options{.sprite = scene_.Art().GetSprite(icons[i % icons.size()])});
            // Thirty to a row, each with a phase of its own. Image 37 is in column 7 of row 1, so
            // its home is (7 * 33 + 8, 37) = (239, 37).
            node->Add<Wanderer>(Vec2(i % 30 * 33 + 8, i / 30 * 37), static_cast<float>(i));
            // Every fifteenth image gets a label: 7, 22, 37 and so on, 100 of the 1,500.
            if (i % 15 != 7) continue;
            node->AddChild("Label", {.size = {240, 60}})->Add<Text>(Text::Options{.text = fmt::format("Level {}", i)});
        }
        // Runs the first frame here, so that its one-off work is not timed.
        Frame();
    }

    Node& Root() const { return scene_.Root(); }

    const DrawList& Frame() {
        loop_.RunFrame(Seconds(1.0 / 60));
        return painter_.Paint();
    }

private:
    // Declared in the order of use: the scene needs the loop, and the painter needs the scene.
    FrameLoop loop_;
    Scene scene_{loop_, BuiltInArt()};
    Painter painter_{scene_};
};

/// Logic and batching. Budget: 1 ms and 30 draw calls.
void BusyFrame(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(&scene.Frame());
    // The counters come from one more frame, after the timing has ended.
    const Mesh& mesh = scene.Frame().GetMesh();
    state.counters["draw_calls"] = static_cast<double>(mesh.Batches().size());
    state.counters["vertices"] = static_cast<double>(mesh.Vertices().size());
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

/// The same while a node comes and goes in every frame, so that the drawing order is never kept.
void BusyFrameReordered(benchmark::State& state) {
    BusyScene scene;
    // Has no component, so only the set of active nodes changes and not the picture.
    const auto blinker = scene.Root().AddChild("Blinker");
    for (auto _ : state) {
        blinker->SetActive(!blinker->IsActive());
        benchmark::DoNotOptimize(&scene.Frame());
    }
}
BENCHMARK(BusyFrameReordered)->Unit(benchmark::kMillisecond);

/// What GL takes to draw it at 540 x 960, reading back included. Of interest on software GL.
void BusyFrameDrawn(benchmark::State& state) {
    // Comes first because the renderer needs a GL context, and being declared first it also
    // outlives the renderer.
    const OffscreenContext context;
    Renderer renderer;
    BusyScene scene;
    const DrawList& list = scene.Frame();
    // An untimed capture takes the cost of the first drawing out of the result.
    renderer.Capture(list);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Capture(list));
    state.counters["draw_calls"] = renderer.DrawCalls();
}
// Software GL may draw on threads of its own, so the CPU time of the whole process is measured and
// the iterations are judged by real time.
BENCHMARK(BusyFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace quillon
