/*
 * Passes a value on to the subscribers of an event as soon as it is set, and stores nothing.
 * Disposing it only writes a warning to the log and leaves the subscribers in place.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/inject/Lifecycle.h"

namespace quillon {

/// Tells of values that the options panel has set.
class ISrOptionsBridge {
public:
    virtual ~ISrOptionsBridge() = default;

    Event<std::string> OnPropertyChanged;

    virtual void SetValue(const std::string& value) = 0;
};

class SROptionsBridge final : public ISrOptionsBridge, public IDisposable {
public:
    void SetValue(const std::string& value) override { OnPropertyChanged.Raise(value); }
    void Dispose() override { log::Warning("!!!Disposed"); }
};

}  // namespace quillon
