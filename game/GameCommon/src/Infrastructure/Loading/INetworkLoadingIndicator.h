#pragma once

#include <string_view>

#include "engine/tasks/CompletionSource.h"
#include "game/Navigation/src/Infrastructure/Routes/PopupLayer.h"

namespace quillon {

/// One spinner for any number of waits.
class INetworkLoadingIndicator {
public:
    virtual ~INetworkLoadingIndicator() = default;

    /// The caller ends the source, in any way, when its wait is over. The reason is not shown.
    template <class T = void>
    [[nodiscard]] CompletionSource<T> RequestLoadingShowing([[maybe_unused]] std::string_view newLoadingReason,
                                                            PopupLayer popupLayer) {
        CompletionSource<T> source;
        ShowDuring(source.GetTask(), popupLayer);
        return source;
    }

protected:
    virtual void ShowDuring(Task<> wait, PopupLayer popupLayer) = 0;
};

}  // namespace quillon
