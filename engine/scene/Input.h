#pragma once

#include <array>
#include <deque>
#include <utility>

#include "engine/core/Geometry.h"

namespace quillon {

enum class Key { Back, Return, P };

/// A button as one frame sees it.
struct ButtonState {
    bool down = false;  ///< it was pressed in this frame
    bool held = false;  ///< from the frame of its press until the one before its release
    bool up = false;    ///< it was released in this frame
};

/// The pointer and the keys in one frame.
struct InputFrame {
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::P) + 1;

    ButtonState pointer;
    /// In canvas units. In the frame of a press, where the press was.
    Vec2 position{};
    float wheel = 0;
    std::array<ButtonState, KeyCount> keys{};

    ButtonState GetKey(Key key) const { return keys[static_cast<std::size_t>(key)]; }
};

/// The pointer and the keys, for polling. The shell feeds in what happens, and each frame takes at most one press
/// or release of a button from that, so no press is too short to be seen.
class Input {
public:
    /// While one lives, the buttons and the wheel are at rest for everyone but its owner: a layer on top of the game
    /// takes them for itself, which covering the game with nodes would not do. A press that was under way ends with
    /// a release; one that outlasts the hold stays unseen until it ends.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(Input& input) : input_(&input) { ++input.holds_; }
        Hold(Hold&& other) noexcept : input_(std::exchange(other.input_, nullptr)) {}
        Hold& operator=(Hold other) noexcept {
            std::swap(input_, other.input_);
            return *this;
        }
        ~Hold() {
            if (input_) --input_->holds_;
        }

        explicit operator bool() const { return input_ != nullptr; }

    private:
        Input* input_ = nullptr;
    };

    ButtonState Pointer() const { return seen_.pointer; }
    /// In canvas units. In the frame of a press, where the press was.
    Vec2 PointerPosition() const { return seen_.position; }
    /// Notches that the mouse wheel turned in this frame, positive away from the player.
    float Wheel() const { return seen_.wheel; }
    ButtonState GetKey(Key key) const { return seen_.GetKey(key); }

    /// Takes effect from the next frame on.
    [[nodiscard]] Hold HoldAll() { return Hold(*this); }
    bool IsHeld() const { return holds_ > 0; }
    /// What a hold's owner reads: the frame as it is, held or not.
    const InputFrame& Unheld() const { return unheld_; }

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

    /// How the others see a button while it is held from them, or pressed since.
    static ButtonState Withheld(ButtonState state, bool& hidden, bool held);

    Button pointer_;
    std::array<Button, InputFrame::KeyCount> keys_;
    Vec2 fedPosition_{};
    float fedWheel_ = 0;
    InputFrame unheld_, seen_;
    std::array<bool, InputFrame::KeyCount + 1> hidden_{};
    int holds_ = 0;
};

}  // namespace quillon
