#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace quillon {

/// Primary content is the thumbnail; additional content is the finished picture.
enum class LobbyPuzzleDataStatus : std::uint8_t {
    None = 0,
    PrimaryContentLoading = 1,
    PrimaryContentUpdating = 2,
    PrimaryContentLoaded = 3,
    PrimaryContentLoadFailed = 4,
    AdditionalContentLoading = 5,
    AdditionalContentLoaded = 6,
    AdditionalContentLoadFailed = 7,
};

/// How far a puzzle's pictures are loaded.
class BaseLobbyPuzzleDataStateHandler {
    using enum LobbyPuzzleDataStatus;

public:
    /// There is something new to show. A failure does not raise it.
    Event<> OnDataUpdated;
    LobbyPuzzleDataStatus Status = None;

    /// Every status of the additional content counts too.
    bool IsPrimaryContentLoaded() const {
        return Status > PrimaryContentUpdating && Status != PrimaryContentLoadFailed;
    }
    bool IsAdditionalContentLoaded() const { return Status == AdditionalContentLoaded; }

    void ChangeStateToLoading(bool isPrimaryContent) {
        Status = isPrimaryContent ? PrimaryContentLoading : AdditionalContentLoading;
    }
    void ChangeStateToUpdating() { Status = PrimaryContentUpdating; }
    void ChangeStateToComplete(bool result, bool isPrimaryContent) {
        if (!result) {
            Status = isPrimaryContent ? PrimaryContentLoadFailed : AdditionalContentLoadFailed;
            return;
        }
        Status = isPrimaryContent ? PrimaryContentLoaded : AdditionalContentLoaded;
        OnDataUpdated.Raise();
    }
    void SetStateAdWatched() const { OnDataUpdated.Raise(); }
    void ResetStatus() { Status = None; }

protected:
    BaseLobbyPuzzleDataStateHandler() = default;
};

}  // namespace quillon
