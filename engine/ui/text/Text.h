#pragma once

#include <optional>
#include <string>

#include "engine/render/text/TextMesh.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/RasterScale.h"

namespace quillon {

struct TextLink {
    /// Counted from 0, in the order of the text.
    int index = 0;
    std::string id;

    bool operator==(const TextLink&) const = default;
};

/// UTF-8 text in its node's rectangle. What does not fit is still drawn; see `Fits`.
class Text final : public Graphic, public ILayoutContent {
public:
    struct Options {
        std::string text;
        /// The name of one of the scene's fonts.
        std::string font = "Manrope-Medium";
        float size = 40;
        /// When given, the text shrinks as far as this to fit its rectangle.
        std::optional<float> minSize;
        Color color = Color::Black;
        Align align = Align::Center;
        bool wrap = true;
        /// A multiple of the font's own.
        float lineSpacing = 1;
        /// Spreads the strokes to either side by this fraction of the size. Spacing stays as it is.
        float bolder = 0;
        TextOutline outline;
        /// Whether `<color=#rrggbb>…</color>` and `<link="id">…</link>` are tags.
        bool tags = true;
        bool raycastTarget = false;
    };

    Text() : Text(Options{}) {}
    explicit Text(Options options);
    Options CurrentOptions() const;

    /// As it was set, tags included.
    const std::string& GetText() const { return options_.text; }
    void SetText(std::string text);
    void SetFont(std::string font);
    void SetFontSize(float size);
    void SetMinFontSize(std::optional<float> size);
    void SetAlign(Align align);
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);
    void SetOutline(const TextOutline& outline);

    /// The width of the text with no line wrapped, and its height at the node's present width; both at full size.
    Vec2 PreferredSize() const;
    /// After shrinking.
    float ShownFontSize() const { return Layout().fontSize; }
    int LineCount() const { return Layout().lineCount; }
    /// Whether it reaches beyond its rectangle, even after wrapping and shrinking.
    bool Overflows() const { return Layout().overflows; }
    /// Whether it reads whole within its rectangle: it neither overflows nor breaks a word across two lines.
    bool Fits() const { return !Layout().overflows && !Layout().splitsWord; }

    /// The link under a point in world space.
    std::optional<TextLink> LinkAt(Vec2 point) const;

    LayoutSize Measure(Axis axis) const override;
    void Draw(DrawList& list, Color color) override;

private:
    void OnEnable() override { InvalidateLayout(GetNode()); }
    void OnDisable() override { InvalidateLayout(GetNode()); }
    void OnResized() override { DropLayout(); }

    template <class T>
    void Reflow(T& option, T value);
    void DropLayout();
    TextFormat Format() const;
    Vec2 Corner() const;
    const ShapedText& Shaped() const;
    const TextLayout& Layout() const;

    Options options_;
    // Each is made from the one before it, when first needed.
    mutable std::optional<ShapedText> shaped_;
    mutable std::optional<TextLayout> layout_;
    std::optional<TextMesh> mesh_;
    float meshScale_ = 0;
    RasterScale rasterScale_;
};

}  // namespace quillon
