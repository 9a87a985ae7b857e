#pragma once

#include <optional>

#include "engine/ui/layout/Layout.h"

namespace quillon {

/// Says how much room a node asks of layouts and fitters, in place of what its content would ask.
class LayoutElement : public Component {
public:
    /// What is left empty stays as the content has it.
    struct Wish {
        std::optional<float> min{};
        std::optional<float> preferred{};
        std::optional<float> flexible{};

        bool operator==(const Wish&) const = default;
    };

    struct Options {
        Wish width{};
        Wish height{};
        /// The parent's layout leaves the node alone.
        bool ignored = false;

        bool operator==(const Options&) const = default;
    };

    LayoutElement() = default;
    explicit LayoutElement(const Options& options) : options_(options) {}
    const Options& CurrentOptions() const { return options_; }

    const Wish& WishAlong(Axis axis) const { return axis == Axis::Horizontal ? options_.width : options_.height; }
    void SetWidth(const Wish& width) { Apply({width, options_.height, options_.ignored}); }
    void SetHeight(const Wish& height) { Apply({options_.width, height, options_.ignored}); }
    /// The least and the preferred size at once.
    void SetFixedSize(Vec2 size);

    bool IsIgnored() const { return options_.ignored; }
    void SetIgnored(bool ignored) { Apply({options_.width, options_.height, ignored}); }

private:
    void OnEnable() override { InvalidateLayout(GetNode()); }
    void OnDisable() override { InvalidateLayout(GetNode()); }
    void Apply(const Options& options);

    Options options_;
};

}  // namespace quillon
