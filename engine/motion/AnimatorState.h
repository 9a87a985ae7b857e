#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Track.h"

namespace quillon {

/// A moment of a clip that the animator announces.
struct ClipEvent {
    Seconds time{};
    std::string name;
    int value = 0;
};

/// A state of an animator, and the clip that it plays.
struct AnimatorState {
    std::string name;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    /// The clip lasts until its last key or event, or this long if that is longer.
    Seconds length{};
    bool loop = false;
    float speed = 1;
    /// A float parameter that multiplies the speed. It starts at 1.
    std::string speedParameter;

    Seconds ClipLength() const;
};

/// A way from one state to another. Every condition that it names must hold:
/// `{.to = "Close", .trigger = "Close"}`, `{.from = "Shown", .to = "Hidden", .ifTrue = "hide"}`.
struct AnimatorTransition {
    struct Integer {
        std::string name;
        int value = 0;
    };

    /// Empty for any state. Then only a trigger makes it start `to` anew while that is playing.
    std::string from;
    std::string to;
    std::string trigger;
    /// Bool parameters.
    std::string ifTrue;
    std::string ifFalse;
    std::optional<Integer> ifEqual;
    /// Once the clip has played through. The state stays for one frame past its end, so that polls see it there.
    bool atEnd = false;
};

}  // namespace quillon
