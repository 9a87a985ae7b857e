#pragma once

#include "engine/tasks/Cancellation.h"
#include "game/Gameplay/src/Infrastructure/Hints/IHintOutlineHolderView.h"

namespace quillon {

template <class View>
class IHintButtonPresenter {
public:
    virtual ~IHintButtonPresenter() = default;

    /// After the hint model has been initialised for the level. The view is invisible until its entry.
    virtual void Initialize(View& view, Handle<IHintOutlineHolderView> hintOutlineHolderView) = 0;
    /// Does not wait for a synchronisation of the balance: the button then catches up by itself.
    virtual Task<> InitializeStateControllerAsync(CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quillon
