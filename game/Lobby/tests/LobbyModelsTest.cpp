/*
 * Builds the data that the lobby tests share: puzzles, journey checkpoints and saved progress,
 * with a picture source whose answers a test can delay or fail. The constructor puts the fakes
 * into the container, so the models resolved later work on them. A test then adds checkpoints,
 * which create the puzzles they name, and calls InitModels; Win and Saved write straight into the
 * fake profile.
 */
#include "game/Lobby/tests/LobbyModelsTest.h"

#include "engine/tasks/CompletionSource.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"

namespace quillon {

// The key is taken by value because the coroutine goes on after its caller has returned. Holding
// is looked at first: a key that is both held and broken hangs until it is let go, and then fails.
Task<Asset> FakePictures::Deliver(std::string key) {
    co_await WaitWhile([this, key] { return held.contains(key); });
    if (broken.contains(key)) throw DownloadError("No answer for " + key);
    co_return Asset(Sprite::Of(Bitmap({24, 24}, Pixel::From(Color::Hex(0x58A6D8))), Filter::Nearest, key));
}

Task<std::int64_t> FakePictures::GetDownloadSizeAsync(std::string) {
    return CompletedTask<std::int64_t>(0);
}

Task<std::string> FakePictures::GetLocationAsync(std::string key) {
    return CompletedTask(std::move(key));
}

LobbyModelsTest::LobbyModelsTest() {
    container.Bind<IUserProfile>().ToInstance(profile).AsOverride();
    container.Bind<IAudioManager>().ToInstance(audio).AsOverride();
    container.Bind<IUnbiasedTime>().ToInstance(std::make_shared<StoppedTime>()).AsOverride();
}

PuzzleLevel& LobbyModelsTest::AddPuzzle(const std::string& id) {
    PuzzleRow parsed{.pixelImageRes = {.key = id + "_pixel", .guid = id + "_pixel"},
                     .finalImageRes = {.key = id + "_final", .guid = id + "_final"},
                     .levelsCount = 4,
                     .levellsIDs = {id + "_0", id + "_1", id + "_2", id + "_3"},
                     .weight = 1,
                     .columnCount = 2,
                     .size = {12, 12},
                     .offset = {0, 0},
                     .active = true};
    parsed.id = id;
    const auto row = std::make_shared<PuzzleLevel>();
    row->FillFrom(parsed);
    row->LoadFrom(pictures);
    // The list and the map share one row, so a change through the returned reference is seen
    // through both. A second call with the same id would add another row to the list and replace
    // the one in the map.
    Get<PuzzleCollection>().Puzzles[id] = Get<PuzzleCollection>().Items.emplace_back(row);
    return *row;
}

void LobbyModelsTest::AddCheckpoint(const std::vector<std::string>& puzzleIds, int hints) {
    for (const auto& id : puzzleIds) {
        // Lets a puzzle appear in several checkpoints, or be added beforehand, without a duplicate
        // row.
        if (!Get<PuzzleCollection>().GetItemById(id)) AddPuzzle(id);
    }
    auto& journey = Get<JourneyLevelCollection>().Items;
    // The order is worked out before the push, so it starts at 1: with two checkpoints present the
    // new one gets 3.
    journey.push_back(std::make_shared<JourneyLevelData>(
        JourneyLevelData{.levelOrder = static_cast<int>(journey.size()) + 1, .levelReward = {puzzleIds, {hints}}}));
}

void LobbyModelsTest::Win(const std::string& id, int levels, std::int64_t lastPlayUnix) {
    PuzzleProgress& saved = Saved(id);
    saved.lastPlayUnix = lastPlayUnix;
    // Earlier wins are dropped, so a call sets the number of won levels and does not add to it.
    // Win("fox", 2) leaves fox_0 and fox_1.
    saved.partLevelProgress = {};
    for (int level = 0; level < levels; ++level) {
        saved.partLevelProgress.push_back({.levelId = id + "_" + std::to_string(level), .isComplete = true});
    }
}

PuzzleProgress& LobbyModelsTest::Saved(const std::string& id) {
    auto& records = *profile->puzzles.puzzlesProgresses;
    const auto found = std::ranges::find(records, id, &PuzzleProgress::puzzleId);
    // Adding a record may move the others, so use a returned reference before asking for another
    // id.
    return found == records.end() ? records.emplace_back(PuzzleProgress{.puzzleId = id}) : *found;
}

void LobbyModelsTest::InitModels() {
    Journey().Init();
    Levels().Init();
}

std::vector<std::string> LobbyModelsTest::Ids(const LobbyPuzzles& puzzles) {
    std::vector<std::string> ids;
    for (const auto& puzzle : puzzles) ids.push_back(puzzle->PuzzleLevel->id);
    return ids;
}

}  // namespace quillon
