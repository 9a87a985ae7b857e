#pragma once

#include <cmath>

#include "engine/audio/Pitch.h"
#include "engine/core/Event.h"

namespace quillon {

/// One set of controls for all the sources that name it as their group.
class AudioMixerGroup {
public:
    struct Controls {
        Pitch pitch;
        /// In decibels.
        float volume = 0;
    };

    Event<> OnChanged;

    void Set(Controls controls) {
        controls_ = controls;
        OnChanged.Raise();
    }

    Pitch GetPitch() const { return controls_.pitch; }
    /// The volume as a factor.
    float Gain() const { return std::pow(10.0F, controls_.volume / 20); }

private:
    Controls controls_;
};

}  // namespace quillon
