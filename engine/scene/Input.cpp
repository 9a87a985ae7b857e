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

void Input::BeginFrame() {
    pointer_.BeginFrame();
    for (Button& key : keys_) key.BeginFrame();
    position_ = pointer_.state.down || pointer_.state.up ? pointer_.changedAt : fedPosition_;
    wheel_ = std::exchange(fedWheel_, 0);
}

}  // namespace quillon
