/*
 * Shows input frame by frame and lets a stack of holds claim it. Fed changes wait in a queue for
 * each button, and BeginFrame takes one from each. While there is a hold, the ordinary states are
 * withheld, and only the top hold reads the raw ones.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace quillon {

InputHold::InputHold(std::shared_ptr<Holds> holds, const Input& input, Handle<Node> root)
    : holds_(holds), input_(&input), entry_(std::make_unique<Entry>(Entry{std::move(root)})) {
    // The stack keeps the entry's address, which stays the same when the hold itself is moved.
    holds->stack.push_back(entry_.get());
}

InputHold& InputHold::operator=(InputHold&& other) noexcept {
    if (this != &other) {
        // Takes the old entry off its stack before it is freed by the assignment below.
        Release();
        holds_ = std::move(other.holds_);
        input_ = other.input_;
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void InputHold::Release() {
    // Erased by address, so holds may end in any order, also after the stack itself is gone.
    if (const auto holds = holds_.lock(); holds && entry_) std::erase(holds->stack, entry_.get());
    holds_.reset();
    entry_.reset();
}

bool InputHold::IsTop() const {
    const auto holds = holds_.lock();
    return holds && entry_ && holds->stack.back() == entry_.get();
}

ButtonState InputHold::Pointer() const {
    return IsTop() ? input_->RawPointer() : ButtonState{};
}

ButtonState InputHold::GetKey(Key key) const {
    return IsTop() ? input_->RawKey(key) : ButtonState{};
}

bool Input::Reaches(const Node* node) const {
    if (!IsHeld()) return true;
    // A dead root yields null, and then no node is reached until that hold is released.
    const Node* root = holds_->stack.back()->root.Get();
    for (; node && root; node = node->Parent().Get()) {
        if (node == root) return true;
    }
    return false;
}

void Input::Button::Feed(bool held, Vec2 position) {
    // Compared with the last queued change, if there is one, so repeated reports of the same state
    // add nothing.
    if (held != (changes.empty() ? state.held : changes.back().held)) changes.push_back({held, position});
}

void Input::Button::BeginFrame() {
    state = {.held = state.held};
    if (changes.empty()) return;
    // One change a frame: a press and release that both arrive between two frames show as down in
    // one frame and up in the next.
    const Change change = changes.front();
    changes.pop_front();
    state = {.down = change.held, .held = change.held, .up = !change.held};
    changedAt = change.position;
}

void Input::FeedReleaseOfAll() {
    FeedPointerButton(false);
    for (Button& key : keys_) key.Feed(false, {});
}

bool Input::IsBusy() const {
    return pointer_.IsBusy() || std::ranges::any_of(keys_, &Button::IsBusy);
}

ButtonState Input::Withheld(ButtonState state, bool& hidden, bool held) {
    if (!held && !hidden) return state;
    const bool wasShown = !hidden;
    // Stays hidden after the hold ends until the button is up, so a press begun under a hold never
    // shows as a click elsewhere.
    hidden = held || state.held;
    // A button that was seen as held gets one release as it is hidden. One pressed in this very
    // frame was never seen, so it gets none.
    if (wasShown && (state.held || state.up)) return {.up = !state.down};
    return {};
}

void Input::BeginFrame() {
    pointer_.BeginFrame();
    for (Button& key : keys_) key.BeginFrame();
    heldAtFrame_ = IsHeld();
    pointerSeen_ = Withheld(pointer_.state, hidden_.back(), heldAtFrame_);
    for (std::size_t key = 0; key < KeyCount; ++key)
        keysSeen_[key] = Withheld(keys_[key].state, hidden_[key], heldAtFrame_);
    // A press or release is placed where it happened, even if the pointer has moved on since.
    position_ = pointer_.state.down || pointer_.state.up ? pointer_.changedAt : fedPosition_;
    wheel_ = std::exchange(fedWheel_, 0);
}

}  // namespace quillon
