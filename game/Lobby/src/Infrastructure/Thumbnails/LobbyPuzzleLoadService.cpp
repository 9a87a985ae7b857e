/*
 * Queues picture loads by sprite id and keeps at most MaxLoadingResources of them in the map of
 * running loads. LoadSpriteAsync joins a running or waiting load of the same id, or queues a new
 * one, and then waits for its `ended` flag. TryToLoad moves the front of the queue into the map,
 * and LoadAsync calls it again at its end, which keeps the queue moving. ReceiveData hands the one
 * sprite to the requests that still want it.
 */
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/Levels/ResourceLoadingData.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"

namespace quillon {

namespace {

const DlcResourceLink& LinkOf(const LobbyPuzzleData& puzzle, bool isPixelImage) {
    return isPixelImage ? puzzle.PuzzleLevel->pixelImageRes : puzzle.PuzzleLevel->finalImageRes;
}

Sprite& SpriteOf(LobbyPuzzleData& puzzle, bool isPixelImage) {
    return isPixelImage ? puzzle.PixelatedSprite : puzzle.FinalSprite;
}

void Unload(LobbyPuzzleData& puzzle, bool isPixelImage) {
    // Counted even when no sprite has arrived yet, so that a request made before this call finds a
    // different number and is stale.
    if (!isPixelImage) ++puzzle.FinalUnloads;
    const DlcResourceLink& link = LinkOf(puzzle, isPixelImage);
    if (PuzzleLevel::IsSpriteLoadComplete(link)) PuzzleLevel::UnloadResource(link);
    // The puzzle's own sprite would keep the texture alive.
    if (!std::exchange(SpriteOf(puzzle, isPixelImage), {})) return;
    if (isPixelImage) puzzle.PixelatedImageData.clear();
    // The thumbnail is the pixel picture of an unfinished puzzle or the final picture of a
    // finished one. For the pixel picture of a finished puzzle, true != true gives false, and the
    // status stays as it is.
    const bool wasThumbnail = isPixelImage != puzzle.IsComplete();
    if (wasThumbnail) puzzle.ResetStatus();
}

}  // namespace

struct LobbyPuzzleLoadService::Load : ResourceLoadingData {
    struct Request {
        LobbyPuzzlePtr puzzle;
        bool isPixelImage;
        ProgressCallback progressCallback;
        int finalUnloads = 0;

        /// Its final picture was let go after it was asked for, as by a gallery that closed meanwhile.
        bool IsStale() const { return !isPixelImage && puzzle->FinalUnloads != finalUnloads; }
    };

    /// Puzzles may share a picture.
    std::vector<Request> requests;
    // The callers of LoadSpriteAsync wait for this, so it has to be set after a failure and a
    // cancellation as well as after a success.
    bool ended = false;

    /// One that never got its turn has been called off too.
    bool IsCancelled() const { return !cancellationTokenSource || cancellationTokenSource->IsCancelled(); }
};

Task<> LobbyPuzzleLoadService::LoadSpriteAsync(LobbyPuzzlePtr puzzleData, bool isPixelImage,
                                               ProgressCallback progressCallback) {
    const std::string spriteId = LinkOf(*puzzleData, isPixelImage).key;
    if (spriteId.empty() || disposed_) co_return;

    const LoadPtr load = FindOrEnqueue(spriteId);
    // Read before the next line moves the puzzle pointer away.
    const int finalUnloads = puzzleData->FinalUnloads;
    load->requests.push_back({std::move(puzzleData), isPixelImage, std::move(progressCallback), finalUnloads});
    // Only after the request is in the list: ReceiveData takes the front one, and a load started
    // earlier could find none.
    TryToLoad();
    // The condition holds the load itself, so the flag can still be read after the service has
    // dropped the load from its containers.
    co_await WaitUntil([load] { return load->ended; });
    if (load->IsCancelled()) log::Info("[QN] TASK CANCELLED! WOW!");
}

void LobbyPuzzleLoadService::CancelLoading(std::string_view spriteId) {
    const auto running = loadingResources_.find(spriteId);
    if (running == loadingResources_.end()) return;
    running->second->CancelLoading();
    // Erased here and not when the load ends, so that its place is free at once and a new request
    // for the same id begins a load of its own.
    loadingResources_.erase(running);
    TryToLoad();
}

void LobbyPuzzleLoadService::UnloadResources(const LobbyPuzzles& puzzles, bool unloadPixel, bool unloadFinal) {
    for (const auto& puzzle : puzzles) {
        if (unloadPixel) Unload(*puzzle, true);
        if (unloadFinal) Unload(*puzzle, false);
    }
}

void LobbyPuzzleLoadService::Dispose() {
    disposed_ = true;
    // A waiting load has no coroutine that would end it, so its flag is set here. A running one
    // gets its flag from LoadAsync.
    for (const auto& load : std::exchange(waitForLoadingData_, {})) load->ended = true;
    for (const auto& [spriteId, load] : std::exchange(loadingResources_, {})) load->CancelLoading();
}

auto LobbyPuzzleLoadService::FindOrEnqueue(const std::string& spriteId) -> LoadPtr {
    if (const auto running = loadingResources_.find(spriteId); running != loadingResources_.end())
        return running->second;
    const auto waiting = std::ranges::find(waitForLoadingData_, spriteId, &Load::resourceId);
    if (waiting != waitForLoadingData_.end()) return *waiting;

    const auto load = std::make_shared<Load>();
    load->resourceId = spriteId;
    // The load owns this function, so a strong pointer to the load in it would keep both alive for
    // good. While the task runs, the parameter of LoadAsync holds the load.
    load->wrappedTask = [this, self = std::weak_ptr(load)] { return ReceiveData(self.lock()); };
    return waitForLoadingData_.emplace_back(load);
}

void LobbyPuzzleLoadService::TryToLoad() {
    // Starts one load at most. Further ones follow because requests, cancellations and ended loads
    // come back here.
    if (loadingResources_.size() >= MaxLoadingResources || waitForLoadingData_.empty()) return;
    const LoadPtr load = waitForLoadingData_.front();
    waitForLoadingData_.pop_front();
    load->cancellationTokenSource.emplace();
    loadingResources_.emplace(load->resourceId, load);
    LoadAsync(load).Detach();
}

Task<> LobbyPuzzleLoadService::LoadAsync(LoadPtr load) {
    try {
        co_await load->wrappedTask();
    } catch (const std::exception& error) {
        log::Warning("The picture '{}' could not be loaded: {}", load->resourceId, error.what());
    }
    // Reached after an error too, since the handler above swallows it; otherwise the callers would
    // wait on and the place would stay taken.
    load->ended = true;
    // After a cancellation the id may belong to a newer load.
    std::erase_if(loadingResources_, [&](const auto& running) { return running.second == load; });
    TryToLoad();
}

Task<> LobbyPuzzleLoadService::ReceiveData(LoadPtr load) {
    for (const auto& request : load->requests) {
        if (!request.puzzle->IsPrimaryContentLoaded()) request.puzzle->ChangeStateToLoading(request.isPixelImage);
    }

    const Load::Request& first = load->requests.front();
    const auto row = puzzleCollection_->GetItemById(first.puzzle->PuzzleLevel->id);
    if (!row) {
        load->CancelLoading();
        co_return;
    }

    const auto reporting = row->OnAddressableLoadingSizeProgressUpdated.Subscribe(
        [load](const std::string& spriteId, std::int64_t loaded, std::int64_t total) {
            // Walks a copy, because a callback that asks for the same picture adds to the list and
            // would invalidate the iteration.
            for (const auto& request : std::vector(load->requests)) {
                if (request.progressCallback) request.progressCallback(spriteId, loaded, total);
            }
        });
    const auto sprite =
        co_await (first.isPixelImage ? row->GetPixelatedSpriteResource() : row->GetFinalSpriteResource());
    if (load->IsCancelled()) co_return;
    bool kept = false;
    // The list is read anew after the wait, so requests that joined while the sprite was loading
    // are served too.
    for (const auto& request : load->requests) {
        if (request.IsStale()) continue;
        SpriteOf(*request.puzzle, request.isPixelImage) = sprite.value_or(Sprite());
        kept = true;
    }
    // Every request let the final picture go before it was handed over, so no puzzle holds it and
    // the resource is released here.
    if (!kept && !first.isPixelImage) PuzzleLevel::UnloadResource(LinkOf(*first.puzzle, false));
}

}  // namespace quillon
