#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/console/OptionEntry.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

namespace quillon {

class Scene;
class OptionsConsoleView;

/// A panel of developer options over everything else. Nothing of it shows before `Initialize`; after that a small tab
/// at the left edge opens it. While it is open it has the pointer and the back key to itself, and the back key closes
/// it.
class OptionsConsole {
public:
    explicit OptionsConsole(std::shared_ptr<Scene> scene) : scene_(std::move(scene)) {}
    OptionsConsole(const OptionsConsole&) = delete;
    OptionsConsole& operator=(const OptionsConsole&) = delete;
    ~OptionsConsole();

    /// Puts the tab on screen, once.
    void Initialize();
    bool IsInitialized() const { return static_cast<bool>(view_); }

    void AddEntry(OptionEntry entry) { entries_.push_back(std::move(entry)); }
    /// Adds the container's properties, as they are now.
    void AddOptionsContainer(IOptionsContainer& container);
    std::span<const OptionEntry> Entries() const { return entries_; }
    /// Null when there is none.
    const OptionEntry* Find(std::string_view label) const;

    bool IsOpen() const { return open_; }
    /// Does nothing before `Initialize`.
    void Open();
    void Close();
    Event<bool> OnOpenChanged;

private:
    std::shared_ptr<Scene> scene_;
    std::vector<OptionEntry> entries_;
    Handle<OptionsConsoleView> view_;
    bool open_ = false;
};

}  // namespace quillon
