#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"

namespace quillon {

class PuzzleLevel;

/// Keeps the final pictures of the last few puzzles loaded.
class FinalImagePreloadManager : public TaskOwner {
public:
    static constexpr std::size_t CacheSize = 5;

    explicit FinalImagePreloadManager(std::shared_ptr<PuzzleCollection> puzzles) : puzzles_(std::move(puzzles)) {}

    bool isPreloadAvailable = true;

    /// Makes room, starts the load and returns. A failure is logged.
    void PreloadAsync(std::shared_ptr<PuzzleLevel> puzzleLevel);
    /// Leaves that puzzle's picture to the caller: it will not be unloaded from here.
    void Forget(const std::string& imageId);

private:
    Task<> LoadAsync(std::shared_ptr<PuzzleLevel> puzzleLevel);

    std::shared_ptr<PuzzleCollection> puzzles_;
    /// Puzzle ids, the oldest first.
    std::deque<std::string> loadedData_;
};

}  // namespace quillon
