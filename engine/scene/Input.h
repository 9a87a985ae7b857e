#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/geometry/Geometry.h"
#include "engine/scene/Handle.h"

namespace quillon {

class Node;

enum class Key { Back, Return, P };

/// A button as one frame sees it.
struct ButtonState {
    bool down = false;  ///< it was pressed in this frame
    bool held = false;  ///< from the frame of its press until the one before its release
    bool up = false;    ///< it was released in this frame
};

class Input;

/// Keeps the pointer, the wheel and the keys for one owner, such as a screen that covers everything, for as long as
/// it lives. Meanwhile the rest of the game polls an idle input, and the pointer reaches only the nodes under the
/// holder's root (none, when it has no root). The latest hold wins; an earlier one sees an idle input too.
class InputHold {
public:
    InputHold() = default;
    InputHold(InputHold&&) noexcept = default;
    InputHold& operator=(InputHold&& other) noexcept;
    ~InputHold() { Release(); }

    ButtonState Pointer() const;
    ButtonState GetKey(Key key) const;
    void Release();

private:
    friend class Input;
    struct Entry {
        Handle<Node> root;
    };
    struct Holds {
        std::vector<const Entry*> stack;
    };

    InputHold(std::shared_ptr<Holds> holds, const Input& input, Handle<Node> root);
    bool IsTop() const;

    std::weak_ptr<Holds> holds_;
    const Input* input_ = nullptr;
    std::unique_ptr<Entry> entry_;
};

/// The pointer and the keys, for polling. The shell feeds in what happens, and each frame takes at most one press
/// or release of a button from that, so no press is too short to be seen.
class Input {
public:
    /// These two read as idle while anyone holds the input. A press that was under way when a hold began ends, in
    /// the next frame, with a release; one that outlasts the hold stays unseen until it ends.
    ButtonState Pointer() const { return Seen(pointerSeen_); }
    ButtonState GetKey(Key key) const { return Seen(keysSeen_[static_cast<std::size_t>(key)]); }
    /// In canvas units. In the frame of a press, where the press was.
    Vec2 PointerPosition() const { return position_; }

    [[nodiscard]] InputHold Hold(Handle<Node> root = {}) { return {holds_, *this, std::move(root)}; }
    bool IsHeld() const { return !holds_->stack.empty(); }
    /// Whether the pointer may reach the node: nobody holds the input, or the node lies under the holder's root.
    bool Reaches(const Node* node) const;
    /// What happens whoever holds the input, for those who route it.
    ButtonState RawPointer() const { return pointer_.state; }
    /// Notches that the mouse wheel turned in this frame, positive away from the player. The pointer router sends
    /// them on to the node under the pointer, which a hold already limits to the holder's.
    float RawWheel() const { return wheel_; }
    ButtonState RawKey(Key key) const { return keys_[static_cast<std::size_t>(key)].state; }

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

    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::P) + 1;

    /// How the others see a button while it is held from them, or pressed since.
    static ButtonState Withheld(ButtonState state, bool& hidden, bool held);
    /// A hold that began in this frame takes effect at once.
    ButtonState Seen(ButtonState state) const { return IsHeld() && !heldAtFrame_ ? ButtonState{} : state; }

    Button pointer_;
    std::array<Button, KeyCount> keys_;
    ButtonState pointerSeen_;
    std::array<ButtonState, KeyCount> keysSeen_{};
    /// Per key, then the pointer: hidden from the others until let go with no hold left.
    std::array<bool, KeyCount + 1> hidden_{};
    bool heldAtFrame_ = false;
    std::shared_ptr<InputHold::Holds> holds_ = std::make_shared<InputHold::Holds>();
    Vec2 position_{}, fedPosition_{};
    float wheel_ = 0, fedWheel_ = 0;
};

}  // namespace quillon
