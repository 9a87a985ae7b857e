/*
 * Shows a string in a box by way of three cached stages: shaped letters, their layout in the box,
 * and a mesh of glyph quads. Each stage is built from the one before when first needed, so
 * dropping one means dropping those after it. Setters that alter the shape or size of the text go
 * through Reflow, while the outline touches only the mesh and the colour is applied on drawing.
 */
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <limits>

#include "engine/render/ArtLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"

namespace quillon {

// The base is initialised first, so it reads `options` before the move.
Text::Text(Options options) : Graphic(options.color, options.raycastTarget), options_(std::move(options)) {}

// Graphic holds the live colour and raycast flag; those in `options_` are only the first ones.
Text::Options Text::CurrentOptions() const {
    Options options = options_;
    options.color = GetColor();
    options.raycastTarget = IsRaycastTarget();
    return options;
}

template <class T>
void Text::Reflow(T& option, T value) {
    // An equal value keeps the caches and starts no new layout.
    if (!Change(option, std::move(value))) return;
    shaped_.reset();
    DropLayout();
    if (IsRunning()) InvalidateLayout(GetNode());
}

void Text::SetText(std::string text) {
    Reflow(options_.text, std::move(text));
}

void Text::SetFont(std::string font) {
    Reflow(options_.font, std::move(font));
}

void Text::SetFontSize(float size) {
    Reflow(options_.size, size);
}

void Text::SetMinFontSize(std::optional<float> size) {
    Reflow(options_.minSize, size);
}

void Text::SetAlign(Align align) {
    Reflow(options_.align, align);
}

void Text::SetWrap(bool wrap) {
    Reflow(options_.wrap, wrap);
}

void Text::SetLineSpacing(float spacing) {
    Reflow(options_.lineSpacing, spacing);
}

void Text::SetOutline(const TextOutline& outline) {
    if (Change(options_.outline, outline)) mesh_.reset();
}

Vec2 Text::PreferredSize() const {
    return {Measure(Axis::Horizontal).preferred, Measure(Axis::Vertical).preferred};
}

LayoutSize Text::Measure(Axis axis) const {
    // The width is measured unwrapped, but the height uses the node's present width, so that must
    // be settled first.
    const float width = axis == Axis::Horizontal ? std::numeric_limits<float>::max() : GetNode().Size().x;
    const float size = Along(axis, TextLayout::Measure(Shaped(), Format(), width));
    // A least size of 0 lets the layout squeeze text that can shrink, or whose width can give by
    // wrapping.
    const bool canGive = options_.minSize || (axis == Axis::Horizontal && options_.wrap);
    return {.min = canGive ? 0 : size, .preferred = size};
}

std::optional<TextLink> Text::LinkAt(Vec2 point) const {
    // A node scaled to 0 has no inverse to bring the point into its box.
    if (!GetNode().LocalToWorld().IsInvertible()) return std::nullopt;
    const Vec2 inBox = GetNode().WorldToLocal(point) - Corner();
    const TextLayout& layout = Layout();
    for (const auto& placed : layout.letters) {
        const auto link = placed.letter.link;
        if (link && layout.Cell(placed).Contains(inBox)) return TextLink{*link, Shaped().links[*link]};
    }
    return std::nullopt;
}

void Text::Draw(DrawList& list, Color color) {
    if (options_.text.empty()) return;
    // The longer axis decides, so uneven scaling does not leave glyphs too coarse in one
    // direction.
    const float shown = std::max(glm::length(list.ToPixels().x), glm::length(list.ToPixels().y));
    const float natural = GetScene().GetViewport().PixelsPerUnit();
    const TextLayout& layout = Layout();
    // Glyphs may reach beyond the layout's bounds, so these grow by half the font size and the
    // outline: 24 units for size 40 and an outline of 4.
    const Rect reach = layout.bounds.Inset(Insets::All(-layout.fontSize / 2 - options_.outline.width));
    // Returning before Choose leaves a gap in its frame numbers, so text that reappears at a new
    // scale gets its exact size at once.
    if (layout.fontSize * shown < 1 || !list.IsVisible({Corner() + reach.min, Corner() + reach.max})) return;

    const float scale = rasterScale_.Choose(shown, natural, FrameLoop::Current().FrameNumber());
    if (rasterScale_.IsMoving()) GetNode().MarkChanged();
    if (!mesh_ || meshScale_ != scale || !mesh_->IsIntact()) {
        mesh_.emplace(layout, options_.outline, options_.bolder, scale, GetScene().Art().Fonts().Atlas());
        meshScale_ = scale;
    }
    mesh_->Draw(list, Corner(), color);
}

void Text::DropLayout() {
    layout_.reset();
    mesh_.reset();
}

TextFormat Text::Format() const {
    return {options_.size, options_.minSize, options_.align, options_.wrap, options_.lineSpacing};
}

Vec2 Text::Corner() const {
    // The top left corner, from which the layout counts, with y negative below it.
    return GetNode().LocalRect().At({0, 1});
}

const ShapedText& Text::Shaped() const {
    // If the font is missing the exception leaves `shaped_` empty, so the next call tries again.
    if (!shaped_) {
        FontLibrary& fonts = GetScene().Art().Fonts();
        auto markup = options_.tags ? Markup::Parse(options_.text) : Markup::Plain(options_.text);
        shaped_ = ShapedText::From(std::move(markup), fonts, fonts.Get(options_.font));
    }
    return *shaped_;
}

const TextLayout& Text::Layout() const {
    if (!layout_) layout_ = TextLayout::Set(Shaped(), Format(), GetNode().Size());
    return *layout_;
}

}  // namespace quillon
