#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

/// What the lobby's daily icon shows; each state is also the trigger that its animator takes.
enum class IconState : std::uint8_t { Timer = 0, Collect = 1, TimerToCollect = 2, TimerIntro = 3 };

constexpr std::string_view TriggerOf(IconState state) {
    switch (state) {
        case IconState::Timer: return "timer-idle";
        case IconState::Collect: return "button-idle";
        case IconState::TimerToCollect: return "timer-to-button";
        case IconState::TimerIntro: return "timer-intro";
    }
    return "timer-idle";
}

}  // namespace quillon
