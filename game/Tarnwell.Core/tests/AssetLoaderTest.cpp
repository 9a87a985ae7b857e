/*
 * Loads through a loader, a bundle provider and a fake content source, and reads the source's
 * counters to learn which requests reached it. The fixture builds the whole chain anew for each
 * test, so counts start at zero. The key given to the fake decides whether a load succeeds, finds
 * nothing or throws.
 */
#include "engine/tasks/Waits.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/AssetLoaderBase.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/BundleAssetProvider.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

struct Content : IDownloadableContent, TaskOwner {
    ContentOperation StartLoad(std::type_index, std::string key) override { return {FetchAsync(key)}; }
    ContentOperation StartDownload(std::string key) override { return {FetchAsync(key)}; }
    Task<std::string> GetLocationAsync(std::string key) override { co_return key; }
    void SetExceptionHandler(ExceptionHandler) override {}
    Task<Asset> FetchAsync(std::string key) {
        // Counted before the wait, so a load that is later cancelled or throws still counts.
        ++loads;
        co_await NextFrame();
        if (key == "broken") throw std::runtime_error("no download");
        // A miss ends normally with an empty asset, whereas "broken" ends in an exception; the
        // tests rely on the loader treating the two differently.
        co_return key == "absent" ? Asset() : Asset(key);
    }
    Task<std::int64_t> GetDownloadSizeAsync(std::string key) override { co_return key == "far" ? 10 : 0; }
    void Release(const Asset&) override { ++releases; }

    int loads = 0;
    int releases = 0;
};

struct Loader : AssetLoaderBase {
    explicit Loader(std::shared_ptr<IAssetProvider> provider) : AssetLoaderBase(std::move(provider)) {}
};

class AssetLoaderTest : public LoopTest {
protected:
    std::shared_ptr<Content> content = std::make_shared<Content>();
    std::shared_ptr<IAssetProvider> provider = std::make_shared<BundleAssetProvider>(content);
    Loader loader{provider};
};

TEST_F(AssetLoaderTest, RemembersHitsAndMissesUntilAllIsReleased) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Await(loader.LoadAssetAsync<std::string>("a")), "a");
        EXPECT_EQ(Await(loader.LoadAssetAsync<int>("a")), std::nullopt);
        EXPECT_EQ(Await(loader.LoadAssetAsync<std::string>("absent")), std::nullopt);
    }
    // Six requests make two fetches, one for "a" and one for "absent". Asking for "a" as an int
    // fails on the type without another fetch.
    EXPECT_EQ(content->loads, 2);

    loader.ReleaseAllLoadedAssets();
    // The remembered miss holds no asset, so "a" is the one release.
    EXPECT_EQ(content->releases, 1);
    Await(loader.LoadAssetAsync<std::string>("a"));
    EXPECT_EQ(content->loads, 3);
    EXPECT_FALSE(Await(provider->IsAssetLoaded("far", {})));
}

TEST_F(AssetLoaderTest, StoresNothingOfAFailedOrCancelledLoad) {
    CancellationSource cancellation;
    const auto cancelled = loader.LoadAssetAsync<std::string>("a", cancellation.Token());
    cancellation.Cancel();
    EXPECT_THROW(Await(cancelled), OperationCancelled);
    EXPECT_THROW(Await(loader.LoadAssetAsync<std::string>("broken")), std::runtime_error);
    EXPECT_THROW(Await(loader.LoadAssetAsync<std::string>("broken")), std::runtime_error);
    EXPECT_EQ(Await(loader.LoadAssetAsync<std::string>("a")), "a");
    // One fetch for the cancelled load, two for "broken" and one for the last "a", which shows
    // that neither kind of failure was remembered.
    EXPECT_EQ(content->loads, 4);
}

}  // namespace
}  // namespace quillon
