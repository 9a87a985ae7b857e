#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/PointerHandlers.h"

struct ImGuiContext;

namespace quillon {

class OptionsConsole;
class Texture;

/// Draws the options console: its tab while it is closed, its panel while it is open. The node is as large as the
/// tab or the window, so that the pointer finds it above the game.
class OptionsConsoleView final : public Graphic, public IPressHandler {
public:
    explicit OptionsConsoleView(OptionsConsole& console);
    OptionsConsoleView(const OptionsConsoleView&) = delete;
    OptionsConsoleView& operator=(const OptionsConsoleView&) = delete;
    ~OptionsConsoleView() override;

    /// In canvas units, at the left edge; its middle at that share of the height, from the bottom, where no screen
    /// has a control.
    static constexpr Vec2 TabSize{150, 150};
    static constexpr float TabHeight = 0.15F;

    void Draw(DrawList& list, Color color) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Called by the console.
    void ShowOpen(bool open);

private:
    struct Triangle {
        std::array<Vec2, 3> pixels;
        std::array<Vec2, 3> uv;
        Color color;
        Rect clip;
    };

    void Start() override;
    void Update() override;

    void LoadFont();
    void RunFrame();
    void BuildTab();
    void BuildPanel();
    void BuildEntries();
    void TakeTriangles();

    OptionsConsole& console_;
    ImGuiContext* context_ = nullptr;
    std::shared_ptr<Texture> font_;
    float fontPixels_ = 0;
    InputHold hold_;
    std::vector<Triangle> triangles_;
    /// Runs once the frame is built, since it may change what the frame shows.
    std::function<void()> chosen_;
    int framesToSettle_ = 0;
};

}  // namespace quillon
