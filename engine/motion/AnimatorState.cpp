/*
 * Takes the greatest of the set length, the tracks' lengths and the event times, whatever order
 * the events have.
 */
#include "engine/motion/AnimatorState.h"

#include <algorithm>

namespace quillon {

Seconds AnimatorState::ClipLength() const {
    Seconds longest = length;
    for (const Track& track : tracks) longest = std::max(longest, track.Length());
    for (const ClipEvent& event : events) longest = std::max(longest, event.time);
    return longest;
}

}  // namespace quillon
