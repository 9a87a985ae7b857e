#pragma once

#include <string_view>

#include "engine/ui/text/Text.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"

namespace quillon {

/// The text of a countdown.
class TimerZoneView final : public Component {
public:
    struct Parts {
        Handle<Text> timerText;
    };

    explicit TimerZoneView(Parts parts) : parts_(std::move(parts)) {}

    /// The format is a pattern of `TimestampHelper::FormatTimeSpan`.
    void SetTimerText(Seconds time, std::string_view format) {
        parts_.timerText->SetText(TimestampHelper::FormatTimeSpan(time, format));
    }

private:
    Parts parts_;
};

}  // namespace quillon
