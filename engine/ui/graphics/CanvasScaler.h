#pragma once

#include "engine/scene/Component.h"

namespace quillon {

enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

/// Remembers how a canvas asks to be fitted to the screen. All canvases share the viewport's one space, so the mode
/// moves nothing; what must cover the window has a `FullWindow`.
class CanvasScaler final : public Component {
public:
    struct Options {
        ScreenMatchMode matchMode = ScreenMatchMode::Expand;
    };

    CanvasScaler() = default;
    explicit CanvasScaler(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    ScreenMatchMode MatchMode() const { return options_.matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { options_.matchMode = mode; }

private:
    Options options_;
};

}  // namespace quillon
