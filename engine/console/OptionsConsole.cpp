/*
 * Keeps the options and the open state, and leaves the drawing to a view on a scene node.
 * `Initialize` creates that node once. The view refers back to this console and reads its entries.
 */
#include "engine/console/OptionsConsole.h"

#include <algorithm>

#include "engine/console/OptionsConsoleView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/FullWindow.h"

namespace quillon {

/// Above every layer of the game.
constexpr int ConsoleSortingOrder = 32000;

OptionsConsole::~OptionsConsole() {
    // The node is kept across scenes and its view refers to this console, so it is taken down
    // here.
    if (view_) view_->GetNode().Destroy();
}

void OptionsConsole::Initialize() {
    if (view_) return;
    const auto node = scene_->Root().AddChild("OptionsConsole");
    node->KeepAcrossScenes();
    node->Add<Canvas>(Canvas::Options{.sortingOrder = ConsoleSortingOrder, .overrideSorting = true});
    view_ = node->Add<OptionsConsoleView>(*this);
}

void OptionsConsole::AddOptionsContainer(IOptionsContainer& container) {
    std::ranges::move(container.Properties(), std::back_inserter(entries_));
}

const OptionEntry* OptionsConsole::Find(std::string_view label) const {
    const auto found = std::ranges::find(entries_, label, &OptionEntry::label);
    // It points into the vector, so adding an entry may invalidate it.
    return found == entries_.end() ? nullptr : &*found;
}

void OptionsConsole::Open() {
    if (!view_ || open_) return;
    open_ = true;
    view_->ShowOpen(true);
    // Listeners are told last, when the state and the view have already changed.
    OnOpenChanged.Raise(true);
}

void OptionsConsole::Close() {
    if (!open_) return;
    open_ = false;
    if (view_) view_->ShowOpen(false);
    OnOpenChanged.Raise(false);
}

}  // namespace quillon
