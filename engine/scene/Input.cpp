#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

namespace quillon {

void Input::Button::Feed(bool held, Vec2 position) {
    if (held != (changes.empty() ? state.held : changes.back().held)) changes.push_back({held, position});
}

void Input::Button::BeginFrame() {
    state = {.held = state.held};
    if (changes.empty()) return;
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
    // Once hidden, a button stays so until it has been let go with no hold left.
    const bool wasShown = !hidden;
    hidden = held || state.held;
    if (wasShown && (state.held || state.up)) return {.up = !state.down};
    return {};
}

void Input::BeginFrame() {
    pointer_.BeginFrame();
    for (Button& key : keys_) key.BeginFrame();
    unheld_.pointer = pointer_.state;
    unheld_.position = pointer_.state.down || pointer_.state.up ? pointer_.changedAt : fedPosition_;
    unheld_.wheel = std::exchange(fedWheel_, 0);
    for (std::size_t key = 0; key < keys_.size(); ++key) unheld_.keys[key] = keys_[key].state;

    const bool held = IsHeld();
    seen_ = unheld_;
    if (held) seen_.wheel = 0;
    seen_.pointer = Withheld(unheld_.pointer, hidden_.back(), held);
    for (std::size_t key = 0; key < keys_.size(); ++key)
        seen_.keys[key] = Withheld(unheld_.keys[key], hidden_[key], held);
}

}  // namespace quillon
