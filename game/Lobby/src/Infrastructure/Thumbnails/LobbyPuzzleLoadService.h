#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/inject/Lifecycle.h"
#include "engine/tasks/Task.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class PuzzleCollection;

/// Loads pictures into the lobby's puzzles, a few at a time and in the order they were asked for. A sprite's id is
/// the key of its link.
class LobbyPuzzleLoadService final : public IDisposable, public TaskOwner {
public:
    static constexpr std::size_t MaxLoadingResources = 4;

    /// The sprite's id, the bytes loaded and the bytes in all.
    using ProgressCallback = std::function<void(const std::string&, std::int64_t, std::int64_t)>;

    explicit LobbyPuzzleLoadService(std::shared_ptr<PuzzleCollection> puzzleCollection)
        : puzzleCollection_(std::move(puzzleCollection)) {}

    /// Ends when the load has, also one that somebody else began. Never fails: the puzzle shows what has arrived.
    Task<> LoadSpriteAsync(LobbyPuzzlePtr puzzleData, bool isPixelImage, ProgressCallback progressCallback = {});
    /// Gives up a load that is running. One that still waits for its turn is left alone.
    void CancelLoading(std::string_view spriteId);
    /// Frees the pictures that have been loaded. A puzzle that loses its thumbnail counts as not loaded again.
    static void UnloadResources(const LobbyPuzzles& puzzles, bool unloadPixel, bool unloadFinal);

    void Dispose() override;

private:
    struct Load;
    using LoadPtr = std::shared_ptr<Load>;

    LoadPtr FindOrEnqueue(const std::string& spriteId);
    void TryToLoad();
    Task<> LoadAsync(LoadPtr load);
    Task<> ReceiveData(LoadPtr load);

    std::shared_ptr<PuzzleCollection> puzzleCollection_;
    std::map<std::string, LoadPtr, std::less<>> loadingResources_;
    std::deque<LoadPtr> waitForLoadingData_;
    bool disposed_ = false;
};

}  // namespace quillon
