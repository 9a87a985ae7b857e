#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace quillon {

/// Gives its node the preferred size of its content: a text's, or a layout's. The node grows around its pivot.
class SizeFitter : public LayoutController {
public:
    struct Options {
        bool width = false;
        bool height = false;
    };

    /// Fits both ways.
    SizeFitter() : options_{.width = true, .height = true} {}
    explicit SizeFitter(const Options& options) : options_(options) {}
    const Options& CurrentOptions() const { return options_; }

private:
    void Fit(Axis axis) override;

    Options options_;
};

}  // namespace quillon
