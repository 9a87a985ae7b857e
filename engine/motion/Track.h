#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"

namespace quillon {

class CanvasGroup;
class Graphic;
class Image;

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// One property of one node or component through a clip. The first key holds from the clip's start. A value is
/// written only when it differs from the track's last, so a track at rest leaves its property to others.
class Track {
public:
    /// Shows a moment of one playing.
    using Player = std::function<void(Seconds time)>;

    /// `get` and `set` are members of the target, or functions that take it first. They capture no component, so
    /// that a clone's track moves the clone.
    template <class Target, class T, class Get, class Set>
    Track(Handle<Target> target, Keyframes<T> keys, Get get, Set set) {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
            throw std::invalid_argument("A track needs keys, in order of time");
        }
        length_ = keys.back().time;
        play_ = [target, keys = std::move(keys), get, set](bool fromCurrent) -> Player {
            auto played = keys;
            if (fromCurrent && target) played.insert(played.begin(), {0s, std::invoke(get, *target)});
            return [target, played = std::move(played), set, last = std::optional<T>()](Seconds time) mutable {
                const T value = Sample(played, time);
                if (std::exchange(last, value) != value && target) std::invoke(set, *target, value);
            };
        };
    }

    /// Goes to the first key from whatever the value is when the state is entered, so that nothing jumps.
    Track FromCurrent() && {
        fromCurrent_ = true;
        return std::move(*this);
    }

    Seconds Length() const { return length_; }
    Player Play() const { return play_(fromCurrent_); }

private:
    std::function<Player(bool fromCurrent)> play_;
    Seconds length_{};
    bool fromCurrent_ = false;
};

/// The common tracks: `track::Scale(card, {{0s, 0.8F}, {0.25s, 1, Ease::OutBack}})`.
namespace track {

/// The anchored position, or one half of it.
Track Position(const Handle<Node>& node, Keyframes<Vec2> keys);
Track X(const Handle<Node>& node, Keyframes<float> keys);
Track Y(const Handle<Node>& node, Keyframes<float> keys);
Track Scale(const Handle<Node>& node, Keyframes<float> keys);
/// A scale for each axis.
Track Stretch(const Handle<Node>& node, Keyframes<Vec2> keys);
Track Rotation(const Handle<Node>& node, Keyframes<float> keys);
/// The size delta.
Track Size(const Handle<Node>& node, Keyframes<Vec2> keys);
Track Active(const Handle<Node>& node, Keyframes<bool> keys);

Track Alpha(const Handle<CanvasGroup>& group, Keyframes<float> keys);
Track Alpha(const Handle<Graphic>& graphic, Keyframes<float> keys);
Track Tint(const Handle<Graphic>& graphic, Keyframes<Color> keys);
Track Fill(const Handle<Image>& image, Keyframes<float> keys);

}  // namespace track
}  // namespace quillon
