/*
 * Drives a puzzle's two pictures through loading, sharing, failure and release, with a content
 * source whose loads end only when the test says so. The fixture offers one puzzle, fox, and turns
 * its events and the collection's bundle event into lines of text in one list, so a test can check
 * their order across sources. A test asks for a picture, may step the loop to let progress be
 * seen, then delivers or fails the load and awaits the task.
 */
#include "engine/tasks/CompletionSource.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each load waits until the test ends it.
struct ManualContent : IDownloadableContent {
    ContentOperation StartLoad(std::type_index, std::string key) override {
        keys.push_back(key);
        // A new source replaces the last, so a test must end one load before it starts another, or
        // nothing can finish the first.
        load = {};
        return {.task = load.GetTask(), .status = status};
    }
    void Release(const Asset& asset) override { released.push_back(std::any_cast<Sprite>(asset).name); }
    ContentOperation StartDownload(std::string) override { throw std::logic_error("Rows only load"); }
    Task<std::int64_t> GetDownloadSizeAsync(std::string) override { return CompletedTask(status->totalBytes); }
    // Only puzzles_abc of this path is expected in the bundle event: the last part, cut at its
    // first dot.
    Task<std::string> GetLocationAsync(std::string) override {
        return CompletedTask<std::string>("https://site.invalid/bundles/puzzles_abc.v2.bundle");
    }
    void SetExceptionHandler(ExceptionHandler) override {}

    CompletionSource<Asset> load;
    std::shared_ptr<DownloadStatus> status = std::make_shared<DownloadStatus>();
    std::vector<std::string> keys;
    std::vector<std::string> released;
};

class PicturesTest : public LoopTest {
protected:
    PicturesTest() {
        const ConfigJsonData variant{"base", R"([{"id": "fox", "pixelImageRes": {"key": "small", "guid": "g1"},
                                                  "finalImageRes": {"key": "large", "guid": "g2"}}])"};
        puzzles.Inject(content);
        puzzles.AddConfigurationJson({variant});
        puzzles.ConsumeConfigurationJson(variant);
        fox = puzzles.GetItemById("fox");
        Note("requested", fox->OnAddressableLoadingRequested);
        Note("started", fox->OnAddressableLoadingStarted);
        Note("progress", fox->OnAddressableLoadingProgressUpdated);
        Note("ended", fox->OnAddressableLoadingEnded);
        subscriptions.push_back(
            puzzles.OnAddressableAssetBundleLoaded.Subscribe([this](const std::string& name, float, float size) {
                events.push_back(fmt::format("bundle {} {}", name, size));
            }));
    }

    // Each argument follows a space, so an empty one leaves a bare space at the end, as in
    // "started ".
    template <class... Args>
    void Note(const std::string& name, Event<Args...>& event) {
        subscriptions.push_back(event.Subscribe([this, name](const Args&... args) {
            std::string line = name;
            ((line += fmt::format(" {}", args)), ...);
            events.push_back(line);
        }));
    }

    void Deliver(const std::string& name) const { content->load.SetResult(Asset(Sprite{.name = name})); }
    std::string NameOf(const Task<std::optional<Sprite>>& load) { return Await(load).value_or(Sprite()).name; }

    std::shared_ptr<ManualContent> content = std::make_shared<ManualContent>();
    PuzzleCollection puzzles;
    std::shared_ptr<PuzzleLevel> fox;
    std::vector<std::string> events;
    // Declared last, so it is destroyed first, while the puzzle and the list its callbacks write
    // to still exist.
    std::vector<Subscription> subscriptions;
};

TEST_F(PicturesTest, ADownloadReportsItsProgressAndIsHeldAfterwards) {
    content->status->totalBytes = 1000;
    const auto load = fox->GetFinalSpriteResource();
    // Of 1000 bytes these are 0.05, 0.054, 0.06 and 0.2. The 54 is less than a hundredth past the
    // last report and adds no line.
    for (const int bytes : {50, 54, 60, 200}) {
        content->status->downloadedBytes = bytes;
        Step();
    }
    EXPECT_TRUE(PuzzleLevel::IsSpriteLoading(fox->finalImageRes));
    Deliver("picture");

    EXPECT_EQ(NameOf(load), "picture");
    EXPECT_THAT(events,
                ElementsAre("requested defaultResource ", "started ", "progress large 0.05", "progress large 0.06",
                            "progress large 0.2", "ended large Succeeded", "bundle puzzles_abc 1000"));
    EXPECT_TRUE(PuzzleLevel::IsSpriteLoadComplete(fox->finalImageRes));
    EXPECT_FALSE(PuzzleLevel::IsSpriteLoadComplete(fox->pixelImageRes));

    // The picture is held now: the request is still announced, but the task is done at once and g2
    // is not loaded again.
    events.clear();
    EXPECT_TRUE(fox->GetFinalSpriteResource().IsDone());
    EXPECT_THAT(events, ElementsAre("requested defaultResource "));
    EXPECT_THAT(content->keys, ElementsAre("g2"));
}

TEST_F(PicturesTest, TwoCallersShareALoadAndAFailedOneCanBeTriedAgain) {
    const auto first = fox->GetPixelatedSpriteResource();
    const auto second = fox->GetPixelatedSpriteResource();
    // One failure ends both tasks, since the second call joined the first load.
    content->load.SetException(std::make_exception_ptr(ContentError("no network")));
    EXPECT_THROW(Await(first), ContentError);
    EXPECT_THROW(Await(second), ContentError);
    EXPECT_TRUE(PuzzleLevel::IsSpriteLoadFailed(fox->pixelImageRes));

    // The failure is not kept: this call starts a second load of g1.
    const auto third = fox->GetPixelatedSpriteResource();
    Deliver("picture");
    EXPECT_EQ(NameOf(third), "picture");
    EXPECT_THAT(content->keys, ElementsAre("g1", "g1"));
    EXPECT_EQ(events.back(), "ended small Succeeded") << "a cached bundle is not reported";
}

TEST_F(PicturesTest, TheLastScreenToLeaveUnloadsThatFieldAlone) {
    // No screen is named here, so a later unload for Lobby leaves this picture alone.
    const auto pixels = fox->GetPixelatedSpriteResource();
    Deliver("pixels");
    const auto forLobby = fox->LoadAsset<Sprite>(fox->finalImageRes, "Lobby", "finalImageRes");
    Deliver("final");
    Await(forLobby);
    // Gallery gets the picture already held; a new load would never end here.
    Await(fox->LoadAsset<Sprite>(fox->finalImageRes, "Gallery", "finalImageRes"));

    puzzles.UnloadCollectionResources("pixelImageRes", "Lobby");
    puzzles.UnloadCollectionResources("finalImageRes", "Lobby");
    EXPECT_THAT(content->released, IsEmpty());
    puzzles.UnloadCollectionResources("finalImageRes", "Gallery");
    EXPECT_THAT(content->released, ElementsAre("final"));

    // Releases what is left, whoever asked for it.
    fox->UnloadResources();
    EXPECT_THAT(content->released, ElementsAre("final", "pixels"));
}

}  // namespace
}  // namespace quillon
