/*
 * Converts colours between the engine and ImGui, and sets ImGui's style for the options console.
 * `ApplyStyle` acts on whichever context is current, so the caller must select its own first.
 * Sizes are canvas units times the given scale, so it has to run again when the scale changes.
 */
#include "engine/console/ConsoleStyle.h"

#include <algorithm>

namespace quillon::console {

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color FromImGui(ImU32 color) {
    const ImVec4 value = ImGui::ColorConvertU32ToFloat4(color);
    return {value.x, value.y, value.z, value.w};
}

void ApplyStyle(float pixelsPerUnit) {
    ImGuiStyle& style = ImGui::GetStyle();
    // Starting from the defaults keeps a repeated call from leaving anything of the last one
    // behind.
    style = ImGuiStyle();
    // The mesh takes one colour for each triangle, so edges are not faded by vertex colours.
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;
    // Half of what the text leaves of a row: (130 - 36) / 2 is 47 units above and below.
    const float rowPadding = (RowHeight - TextSize) / 2 * pixelsPerUnit;
    style.WindowPadding = {Margin * pixelsPerUnit, Margin * pixelsPerUnit};
    style.FramePadding = {24 * pixelsPerUnit, rowPadding};
    style.ItemSpacing = {16 * pixelsPerUnit, 16 * pixelsPerUnit};
    style.ScrollbarSize = 48 * pixelsPerUnit;
    style.GrabMinSize = 60 * pixelsPerUnit;
    style.WindowRounding = style.FrameRounding = style.PopupRounding = 24 * pixelsPerUnit;
    style.GrabRounding = style.ScrollbarRounding = 24 * pixelsPerUnit;
    style.WindowBorderSize = 0;
    // At a small scale 2 units can be less than a pixel: at 0.3 they make 0.6, raised to 1.
    style.PopupBorderSize = std::max(1.0F, 2 * pixelsPerUnit);
    style.SelectableTextAlign = {0, 0.5F};
    style.WindowTitleAlign = {0.5F, 0.5F};

    auto& colors = style.Colors;
    colors[ImGuiCol_Text] = ToImGui(Ink);
    colors[ImGuiCol_WindowBg] = ToImGui(Paper);
    colors[ImGuiCol_PopupBg] = ToImGui(Card);
    colors[ImGuiCol_Border] = ToImGui(Line);
    colors[ImGuiCol_TitleBg] = colors[ImGuiCol_TitleBgActive] = colors[ImGuiCol_TitleBgCollapsed] = ToImGui(Paper);
    colors[ImGuiCol_Header] = colors[ImGuiCol_FrameBg] = ToImGui(Card);
    // Hovering looks the same as rest; only a press changes the colour.
    colors[ImGuiCol_HeaderHovered] = colors[ImGuiCol_FrameBgHovered] = ToImGui(Card);
    colors[ImGuiCol_HeaderActive] = colors[ImGuiCol_FrameBgActive] = ToImGui(Line);
    colors[ImGuiCol_Button] = colors[ImGuiCol_ButtonHovered] = ToImGui(Teal);
    colors[ImGuiCol_ButtonActive] = ToImGui(TealPressed);
    colors[ImGuiCol_SliderGrab] = colors[ImGuiCol_SliderGrabActive] = ToImGui(Teal);
    colors[ImGuiCol_CheckMark] = ToImGui(Teal);
    colors[ImGuiCol_ScrollbarBg] = ToImGui(Paper);
    colors[ImGuiCol_ScrollbarGrab] = colors[ImGuiCol_ScrollbarGrabHovered] = ToImGui(Line);
    colors[ImGuiCol_ScrollbarGrabActive] = ToImGui(Teal);
    colors[ImGuiCol_Separator] = ToImGui(Line);
    // The console's view takes this colour for the backdrop behind its panel.
    colors[ImGuiCol_ModalWindowDimBg] = ToImGui(Ink.WithAlpha(0.45F));
}

}  // namespace quillon::console
