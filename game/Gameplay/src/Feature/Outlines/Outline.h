#pragma once

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Feature/Outlines/OutlineGraphic.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"

namespace quillon {

/// The base of the outlines. It shows nothing until it has been set up.
class Outline : public BaseView, public IOutline {
public:
    struct Parts {
        Handle<OutlineGraphic> graphic;
    };

    explicit Outline(Parts parts) : graphic_(std::move(parts.graphic)) {}

    /// The thickness of its upright sides, and of its level ones.
    float Width() const { return graphic_->Style().thickness; }
    float Height() const { return Width(); }
    /// For an outline whose cell changes its size.
    void SetStyle(const OutlineStyle& style) { graphic_->SetStyle(style); }

    Color CurrentColor() const override { return graphic_->GetColor(); }
    bool IsVisible() const override { return isVisible_; }
    void SetupAt(Vec2Int cell, std::span<const Vec2Int> cellsGroup, Color color) override;
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
    void ChangeColor(Color toColor) override { graphic_->SetColor(toColor); }
    void SetParent(Node& parent) override;

private:
    /// Whether the border lies on the group's cells rather than around them.
    virtual bool IsInnerOutline() const = 0;
    void SetVisible(bool visible);

    Handle<OutlineGraphic> graphic_;
    bool isVisible_ = false;
};

/// Around a piece.
class CellOutline final : public Outline {
public:
    using Outline::Outline;

private:
    bool IsInnerOutline() const override { return true; }
};

/// Around the picture. Its overhang is about its thickness.
class FieldOutline final : public Outline {
public:
    using Outline::Outline;

private:
    bool IsInnerOutline() const override { return false; }
};

/// Around a hinted place.
class HintOutline final : public Outline {
public:
    using Outline::Outline;

private:
    bool IsInnerOutline() const override { return true; }
};

/// A new last child of `cell` that covers it, and the style's overhang beyond.
template <std::derived_from<Outline> Kind>
Handle<Kind> AddOutline(Node& cell, std::string name, const OutlineStyle& style) {
    const auto node = cell.AddChild(std::move(name), Placement::Fill(Insets::All(-style.overhang)));
    return node->Add<Kind>(Outline::Parts{node->Add<OutlineGraphic>(OutlineGraphic::Options{.style = style})});
}

}  // namespace quillon
