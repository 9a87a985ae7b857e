/*
 * Runs the content loaders and the preloader against the built site, with the container supplying
 * them as in the game. The tests follow an asset from the catalogue through download and holding
 * to release, and switch the network off and on through the same HTTP client to see what a failure
 * leaves behind. Progress values are gathered in the fixture by `Record`, while log lines are
 * taken from captures. Much depends on the order of loads, unloads and steps of time within a
 * test.
 */
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/WatchProgress.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/Dlc/src/Feature/BundlesExceptionsHandler.h"
#include "game/Dlc/src/Infrastructure/BaseContentLoader.h"
#include "game/Dlc/src/Infrastructure/IContentPreloader.h"
#include "game/Dlc/src/Infrastructure/ISceneObjectsContentLoader.h"
#include "game/Dlc/src/Infrastructure/ISpritesContentLoader.h"
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto Fox = "puzzles/fox/final";

// Names the base's load methods in a public section, so that a test can call them directly.
// `UnloadAll` does nothing here, so a release that a test sees has come from elsewhere.
struct OpenLoader : BaseContentLoader {
    explicit OpenLoader(std::shared_ptr<IDownloadableContent> content) : BaseContentLoader(std::move(content)) {}
    void UnloadAll() override {}

    using BaseContentLoader::LoadAsset;
    using BaseContentLoader::LoadComponent;
};

// Has a `Button` and adds no `Image`, which the test of the missing component relies on.
Handle<Button> BuildKnob(Node& root) {
    root.Place({.size = {100, 100}});
    return root.Add<Button>();
}

/// Against the site that the build has written.
class ContentLoadersTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        container.Instantiate<BundlesExceptionsHandler>()->Initialize();
        container.Resolve<TemplateLibrary>()->Register("Knob", BuildKnob);
    }

    HttpClient& Http() { return *container.Resolve<HttpClient>(); }
    // The values go into a member of the fixture. GoogleTest makes a new fixture for each test, so
    // none carry over from one to the next.
    Subscription Record(Event<float>& event) {
        return event.Subscribe([this](float value) { progress.push_back(value); });
    }

    std::vector<float> progress;
};

TEST_F(ContentLoadersTest, EveryBuiltPictureLoadsByKeyAndByGuid) {
    const std::string site = container.Resolve<RemoteLoadPathProvider>()->CdnUrl();
    const ContentCatalogue catalogue(site, Await(Http().DownloadAsync(ContentCatalogue::AddressAt(site))));
    // This has to stop the test and not just note a failure, as `first(8)` below needs at least
    // eight entries.
    ASSERT_GE(catalogue.Entries().size(), 8);
    const auto loader = container.Resolve<ISpritesContentLoader>();
    for (int index = 0; const ContentEntry& entry : catalogue.Entries().first(8)) {
        const Sprite sprite = Await(loader->LoadSprite(entry.key));
        // Two columns and four rows. The division is of integers and comes before the
        // multiplication: index 0 gives (-240, 690), index 1 gives (240, 690) and index 7 gives
        // (240, -690).
        const Vec2 offset(index % 2 * 480 - 240, 690 - index / 2 * 460);
        root.AddChild("Picture", {.size = {440, 440}, .offset = offset})->Add<Image>(Image::Options{.sprite = sprite});
        ++index;
    }
    Screenshot("downloaded-pictures");

    // Now the whole catalogue, by guid. Loading the same entry by key must give an equal sprite,
    // and unloading after each entry keeps the pictures from piling up.
    for (const ContentEntry& entry : catalogue.Entries()) {
        const Sprite sprite = Await(loader->LoadSprite(entry.guid));
        ASSERT_TRUE(sprite) << entry.key;
        EXPECT_EQ(sprite.texture->Width() % 12, 0);
        // Holds in both directions: a key ending in "/pixel" must have the nearest filter, and no
        // other key may have it.
        EXPECT_EQ(sprite.texture->GetOptions().filter == Filter::Nearest, entry.key.ends_with("/pixel"));
        EXPECT_EQ(Await(loader->LoadSprite(entry.key)), sprite);
        loader->UnloadAll();
    }
}

TEST_F(ContentLoadersTest, ASpriteIsHeldUntilItIsUnloaded) {
    const auto loader = container.Resolve<ISpritesContentLoader>();
    const auto listening = Record(loader->OnAssetLoadingProgress);
    log::Capture lines(log::Level::Info);
    // Starts a first load without waiting, so that the awaited one asks for the same key right
    // behind it.
    loader->LoadSprite(Fox).Detach();
    // Held weakly, as a strong pointer here would keep the texture alive and hide whether the
    // loader lets go of it.
    const std::weak_ptr texture = Await(loader->LoadSprite(Fox)).texture;
    Step(2);
    // With no progress at all the index wraps round and `at` throws, so the test fails and doesn't
    // read out of bounds.
    EXPECT_EQ(progress.at(progress.size() - 1), 1);
    EXPECT_THAT(lines.Take(),
                Contains(testing::MatchesRegex(
                    "Asset puzzles/fox/final info:\n bundle size => 0\\.[0-9]+ mb,\n status => REMOTE,\n "
                    "loadPath => https://storage.quillon.invalid/dlc-prod/quillon/pictures/fox_final.png")));

    // Done without a step in between: the sprite is still held, so there is nothing to wait for.
    EXPECT_TRUE(loader->LoadSprite(Fox).IsDone());
    EXPECT_FALSE(texture.expired());
    loader->Unload(Fox);
    EXPECT_TRUE(texture.expired());
}

TEST_F(ContentLoadersTest, AFailedDownloadGivesNoSpriteAndAnUnknownKeyThrows) {
    const auto loader = container.Resolve<ISpritesContentLoader>();
    Http().SetOnline(false);
    EXPECT_FALSE(Await(loader->LoadSprite(Fox)));
    const auto logged = errors.Take();
    EXPECT_THAT(logged, Contains(HasSubstr("The network is down")));
    EXPECT_THAT(logged, Contains("Download error happened"));

    // Being online again doesn't help by itself, as the empty sprite is remembered. Only the load
    // after `Unload` tries the download anew.
    Http().SetOnline(true);
    EXPECT_FALSE(Await(loader->LoadSprite(Fox)));
    loader->Unload(Fox);
    EXPECT_TRUE(Await(loader->LoadSprite(Fox)));
    EXPECT_THROW(Await(loader->LoadSprite("none")), ContentError);
    EXPECT_THAT(errors.Take(), Contains("No downloadable asset is named \"none\""));
}

TEST_F(ContentLoadersTest, TheProfileChoosesTheSite) {
    const auto loader = container.Resolve<ISpritesContentLoader>();
    // Loads once from production first, so that the loader has already worked with one site when
    // the profile changes. The next load must then turn to the catalogue of the other site.
    EXPECT_TRUE(Await(loader->LoadSprite("puzzles/fox/pixel")));
    container.Resolve<RemoteLoadPathProvider>()->SetRemoteLoadPath(Profiles::PreProd);
    EXPECT_FALSE(Await(loader->LoadSprite(Fox)));
    EXPECT_THAT(errors.Take(), Contains(HasSubstr("/dlc-preprod/quillon/catalog.json could not be downloaded")));
}

TEST_F(ContentLoadersTest, PreloadingEndsAtOneAlsoWhenItFailsAndIsSilentOnceCached) {
    const auto preloader = container.Resolve<IContentPreloader>();
    const auto listening = Record(preloader->OnAssetLoadingProgress);
    Await(preloader->PreloadContent(Fox));
    EXPECT_THAT(progress, Contains(1));

    // Offline, the cached key has nothing to download and stays silent. The key that isn't cached
    // fails, yet still reports a single 1, so a progress bar can finish.
    progress.clear();
    Http().SetOnline(false);
    Await(preloader->PreloadContent(Fox));
    EXPECT_THAT(progress, IsEmpty());
    Await(preloader->PreloadContent("puzzles/fox/pixel"));
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("fox_pixel.png could not be downloaded")));
}

TEST_F(ContentLoadersTest, ProgressIsReportedWhenItHasGrownByATenth) {
    const auto status = std::make_shared<DownloadStatus>(0, 100);
    const CompletionSource<Asset> end;
    std::vector<std::int64_t> reported;
    const auto watch =
        WatchProgress({end.GetTask(), status}, [&](DownloadStatus now) { reported.push_back(now.downloadedBytes); });
    // One step after each value gives the watcher a chance to see it. Out of 100 bytes, 50 and 56
    // are reported while 54 and 57 are passed over; 57 comes back only in the final status.
    for (const int bytes : {50, 54, 56, 57}) {
        status->downloadedBytes = bytes;
        Step();
    }
    end.SetResult(Asset());
    EXPECT_EQ(Await(watch).downloadedBytes, 57);
    EXPECT_THAT(reported, ElementsAre(50, 56));
}

TEST_F(ContentLoadersTest, SceneObjectsAreMadeInPlaceAndGoWithUnloadAll) {
    const auto loader = container.Resolve<ISceneObjectsContentLoader>();
    // The parent is moved off the centre so that a position wrongly taken as relative to it would
    // show in the check below.
    const auto parent = root.AddChild("Parent", {.size = {400, 400}, .offset = {70, 70}});
    EXPECT_EQ(Await(loader->LoadSceneObject("Knob")).Name(), "Knob");
    Await(loader->InstantiateSceneObject("Knob", parent, {300, 500}));
    EXPECT_EQ(parent->Find("Knob")->WorldPosition(), Vec2(300, 500));
    loader->UnloadAll();
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(ContentLoadersTest, ALoaderReleasesAfterASecondAndNamesAMissingComponent) {
    const auto loader = container.Instantiate<OpenLoader>();
    const std::weak_ptr texture = Await(loader->LoadAsset<Sprite>(Fox, true))->texture;
    // Looks on both sides of the second: at 0.9 s the texture is still alive, at 1.1 s it is gone.
    StepFor(0.9s);
    EXPECT_FALSE(texture.expired());
    StepFor(0.2s);
    EXPECT_TRUE(texture.expired());

    // Loading through a reference also leaves the asset in the reference itself.
    const auto reference = std::make_shared<AssetReference>(Fox);
    EXPECT_TRUE(Await(loader->LoadAsset<Sprite>(reference)));
    EXPECT_TRUE(reference->GetAsset().has_value());

    EXPECT_TRUE(
        Await(loader->LoadComponent<Button>(std::make_shared<AssetReference>("Knob"), false)).Instantiate(root));
    EXPECT_THAT([&] { Await(loader->LoadComponent<Image>("Knob", false)); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("\"Knob\" lacks"), HasSubstr("Image"))));
    EXPECT_THAT(errors.Take(), testing::SizeIs(1));
}

}  // namespace
}  // namespace quillon
