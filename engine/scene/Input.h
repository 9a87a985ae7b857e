#pragma once

#include <array>
#include <deque>

#include "engine/core/Geometry.h"

namespace quillon {

enum class Key { Back, Return, P };

/// A button as one frame sees it.
struct ButtonState {
    bool down = false;  ///< it was pressed in this frame
    bool held = false;  ///< from the frame of its press until the one before its release
    bool up = false;    ///< it was released in this frame
};

/// The pointer and the keys, for polling. The shell feeds in what happens, and each frame takes at most one press
/// or release of a button from that, so no press is too short to be seen.
class Input {
public:
    ButtonState Pointer() const { return pointer_.state; }
    /// In canvas units. In the frame of a press, where the press was.
    Vec2 PointerPosition() const { return position_; }
    /// Notches that the mouse wheel turned in this frame, positive away from the player.
    float Wheel() const { return wheel_; }
    ButtonState GetKey(Key key) const { return keys_[static_cast<std::size_t>(key)].state; }

    void FeedPointerMove(Vec2 position) { fedPosition_ = position; }
    void FeedPointerButton(bool held) { pointer_.Feed(held, fedPosition_); }
    void FeedWheel(float notches) { fedWheel_ += notches; }
    void FeedKey(Key key, bool held) { keys_[static_cast<std::size_t>(key)].Feed(held, {}); }
    /// For a window that loses the focus, and so will not hear of the releases.
    void FeedReleaseOfAll();

    /// True while something is held, or fed but not yet seen.
    bool IsBusy() const;

    /// Called by the scene at the start of each frame.
    void BeginFrame();

private:
    struct Button {
        struct Change {
            bool held;
            Vec2 position;
        };

        void Feed(bool held, Vec2 position);
        void BeginFrame();
        bool IsBusy() const { return state.held || !changes.empty(); }

        ButtonState state;
        Vec2 changedAt{};
        std::deque<Change> changes;
    };

    Button pointer_;
    std::array<Button, static_cast<std::size_t>(Key::P) + 1> keys_;
    Vec2 position_{}, fedPosition_{};
    float wheel_ = 0, fedWheel_ = 0;
};

}  // namespace quillon
