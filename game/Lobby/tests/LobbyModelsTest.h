#pragma once

#include <map>
#include <set>

#include "engine/assets/IDownloadableContent.h"
#include "engine/tasks/Waits.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/fakes/FakeAudioManager.h"
#include "tests/support/fakes/FakeUserProfile.h"

namespace quillon {

/// Gives a picture of 24 x 24 for every key, on the next frame unless the test holds it back or has broken it.
struct FakePictures : IDownloadableContent, TaskOwner {
    ContentOperation StartLoad(std::type_index, std::string key) override {
        started.push_back(key);
        return {.task = Deliver(key)};
    }
    Task<Asset> Deliver(std::string key);
    void Release(const Asset&) override {}
    ContentOperation StartDownload(std::string) override { throw std::logic_error("The lobby only loads"); }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override;
    Task<std::string> GetLocationAsync(std::string key) override;
    void SetExceptionHandler(ExceptionHandler) override {}

    std::vector<std::string> started;
    std::set<std::string> held, broken;
};

struct StoppedTime : IUnbiasedTime {
    static constexpr std::int64_t Now = 1'000'000;

    UtcTime UtcNow() override { return UtcTime(std::chrono::seconds(Now)); }
    LocalTime LocalNow() override { return LocalTime(std::chrono::seconds(Now)); }
    bool Inited() const override { return true; }
    void Sync() override {}
};

/// The lobby's models over a catalogue, a journey and a profile that the test writes.
class LobbyModelsTest : public ModulesTest {
protected:
    LobbyModelsTest();

    /// Four levels, "<id>_0" and on, in two columns; its pictures are "<id>_pixel" and "<id>_final".
    PuzzleLevel& AddPuzzle(const std::string& id);
    /// The next of the journey. Puzzles that the catalogue lacks are added to it.
    void AddCheckpoint(const std::vector<std::string>& puzzleIds = {}, int hints = 0);
    /// Saves that so many levels of the puzzle are won.
    void Win(const std::string& id, int levels, std::int64_t lastPlayUnix = 1);
    /// The saved record, made if there is none.
    PuzzleProgress& Saved(const std::string& id);
    /// As the lobby does when it opens.
    void InitModels();

    template <class T>
    T& Get() {
        return *container.Resolve<T>();
    }
    LobbyLevelsModel& Levels() { return Get<LobbyLevelsModel>(); }
    LobbyJourneyModel& Journey() { return Get<LobbyJourneyModel>(); }
    static std::vector<std::string> Ids(const LobbyPuzzles& puzzles);

    std::shared_ptr<FakeUserProfile> profile = std::make_shared<FakeUserProfile>();
    std::shared_ptr<FakePictures> pictures = std::make_shared<FakePictures>();
    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
};

}  // namespace quillon
