/*
 * Runs the content class with a real HTTP client and disk cache against a site that is a map from
 * request path to file. Publish keeps the files and the catalogue in step, and Restart begins a
 * new run over the same cache folder. The tests then judge by pixels, statuses, cached files and
 * the list of requested paths, which shows what came from the network.
 */
#include "engine/assets/DownloadableContent.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/render/IImageCodec.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/crypto/Crypto.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class DownloadableContentTest : public EngineTest {
protected:
    DownloadableContentTest() {
        // Paths are recorded whether or not they exist, and one that is not in the map gets a 404,
        // so a test can break a download by erasing its file.
        http->Serve("site.quillon.invalid", [this](const HostRequest& request) {
            requests.push_back(request.path);
            return site.contains(request.path) ? HttpResponse{.body = site[request.path]} : HttpResponse{.status = 404};
        });
        Publish("a", Png(Red));
        Publish("b", Png(Blue));
        Restart();
    }

    std::string Png(Pixel color) { return container.Resolve<IImageCodec>()->EncodePng(Bitmap({2, 2}, color)); }

    // A key published again moves to the end of the entries: after "a" is republished, entries[0]
    // is "b". Tests that use an index rely on the first order.
    void Publish(const std::string& key, const std::string& bytes) {
        std::erase_if(entries, [&](const ContentEntry& entry) { return entry.key == key; });
        entries.push_back({key, "guid-" + key, key + ".png", std::ssize(bytes), Checksum(bytes), "nearest", {"all"}});
        site["/" + key + ".png"] = bytes;
        site["/catalog.json"] = CatalogueOf(entries);
    }
    static std::string CatalogueOf(const std::vector<ContentEntry>& list) {
        return "{\"assets\":" + ToJson(list) + "}";
    }

    // Only what the object held in memory is lost. The site and the cache folder stay, and the
    // request list starts empty.
    void Restart() {
        requests.clear();
        content = container.Instantiate<DownloadableContent>([] { return "https://site.quillon.invalid"; },
                                                             ContentCache(disk, cacheFolder), http);
    }

    Sprite Load(const std::string& key) {
        return std::any_cast<Sprite>(Await(content->LoadAsync(typeid(Sprite), key)));
    }
    Pixel ColorOf(const std::string& key) { return Load(key).texture->Read().At({0, 0}); }

    std::map<std::string, std::string> site;
    std::vector<ContentEntry> entries;
    std::vector<std::string> requests;
    std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>();
    std::shared_ptr<IFileSystem> disk = std::make_shared<DiskFileSystem>();
    Path cacheFolder = dataFolder / "cache";
    std::shared_ptr<DownloadableContent> content;
};

TEST_F(DownloadableContentTest, DownloadsAPictureOnceAndThenReadsTheCache) {
    const std::int64_t size = entries[0].size;
    EXPECT_EQ(Await(content->GetDownloadSizeAsync("a")), size);
    const auto byKey = content->StartLoad(typeid(Sprite), "a");
    // Started before the first load is awaited, so it has to join that load by the entry's key.
    const auto byGuid = content->StartLoad(typeid(Sprite), "guid-a");
    const auto sprite = std::any_cast<Sprite>(Await(byKey.task));
    EXPECT_EQ(std::any_cast<Sprite>(Await(byGuid.task)), sprite);
    EXPECT_EQ(sprite.texture->GetOptions().filter, Filter::Nearest);
    EXPECT_EQ(*byKey.status, (DownloadStatus{size, size}));
    EXPECT_EQ(*byGuid.status, *byKey.status);
    EXPECT_EQ(Await(content->GetLocationAsync("guid-a")), "https://site.quillon.invalid/a.png");
    // Two loads, a size and a location together cost one catalogue and one picture.
    EXPECT_THAT(requests, ElementsAre("/catalog.json", "/a.png"));

    Restart();
    EXPECT_EQ(Await(content->GetDownloadSizeAsync("a")), 0);
    EXPECT_EQ(ColorOf("a"), Red);
    // The picture now comes from the cache, but a new object still has to read the catalogue.
    EXPECT_THAT(requests, ElementsAre("/catalog.json"));
}

TEST_F(DownloadableContentTest, FreesAPictureWithItsLastRelease) {
    // A weak pointer shows when the content lets go without keeping the texture alive itself.
    const std::weak_ptr texture = Load("a").texture;
    // The Load in this line is the second, so its release brings the count from 2 to 1.
    content->Release(Load("a"));
    EXPECT_FALSE(texture.expired());
    // A sprite rebuilt from the same texture and name equals the held one, so it serves for the
    // last release. The locked pointer is gone by the end of the statement.
    content->Release(Sprite::Of(texture.lock(), "a"));
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(ColorOf("a"), Red);
}

TEST_F(DownloadableContentTest, DownloadsWhatALabelStillLacks) {
    Publish("c", Png({1, 2, 3, 4}));
    Load("a");
    // Loading "a" has cached it, so only "b" and "c" are left to count.
    const std::int64_t size = entries[1].size + entries[2].size;
    EXPECT_EQ(Await(content->GetDownloadSizeAsync("all")), size);
    const auto download = content->StartDownload("all");
    Await(download.task);
    EXPECT_EQ(*download.status, (DownloadStatus{size, size}));
    // The catalogue is still in memory and "b" is on disk, so this load needs no connection.
    http->SetOnline(false);
    EXPECT_EQ(ColorOf("b"), Blue);
}

TEST_F(DownloadableContentTest, ADamagedOrUnusableCacheCostsOnlyADownload) {
    Load("a");
    // The first size gives a file of the wrong length, the second one of the right length with the
    // wrong bytes.
    for (const std::size_t size : {std::size_t{3}, site["/a.png"].size()}) {
        disk->Write(cacheFolder / entries[0].checksum, std::string(size, 'x'));
        // Without a new object the picture would come from memory and the damaged file would not
        // be read.
        Restart();
        EXPECT_EQ(ColorOf("a"), Red);
        EXPECT_EQ(disk->Read(cacheFolder / entries[0].checksum), site["/a.png"]);
    }
    disk->Remove(cacheFolder);
    // With a plain file where the folder belongs, the cache can neither read nor store, and the
    // load must still succeed.
    disk->Write(cacheFolder, "not a folder");
    Restart();
    EXPECT_EQ(ColorOf("a"), Red);
}

TEST_F(DownloadableContentTest, AChangedPictureReplacesItsCachedCopy) {
    Load("a");
    Publish("a", Png(Blue));
    Restart();
    EXPECT_EQ(ColorOf("a"), Blue);
    // Reading the new catalogue prunes the old copy, so one file is left.
    EXPECT_EQ(disk->List(cacheFolder).size(), 1);
}

TEST_F(DownloadableContentTest, ASiteThatChangedDuringTheRunIsFoundOnTheNextTry) {
    // Makes the catalogue be read before "a" changes, so that the old checksum meets the new
    // bytes.
    Load("b");
    Publish("a", Png({9, 9, 9, 255}));
    EXPECT_THROW(Load("a"), DownloadError);
    // The mismatch dropped the catalogue, so this try reads the new one.
    EXPECT_EQ(ColorOf("a"), (Pixel{9, 9, 9, 255}));
}

TEST_F(DownloadableContentTest, EachFailureIsNamedAndCanBeTriedAgain) {
    // Changes a copy of the list and publishes only the catalogue, leaving the entries and the
    // picture files as they were.
    const auto withEntry = [this](auto change) {
        auto changed = entries;
        change(changed[0]);
        site["/catalog.json"] = CatalogueOf(changed);
    };
    // Each fault spoils one thing and is paired with part of the message expected. The last flips
    // a single bit, so the length still fits and only the checksum can tell.
    const std::pair<std::function<void()>, std::string> faults[]{
        {[&] { http->SetOnline(false); }, "catalog.json could not be downloaded"},
        {[&] { site["/catalog.json"].pop_back(); }, "catalog.json cannot be used"},
        {[&] { site["/catalog.json"] = "{}"; }, "no \"assets\""},
        {[&] { withEntry([](auto& entry) { entry.checksum = "../../device-id"; }); },
         "assets[0] lacks a proper checksum"},
        {[&] { withEntry([](auto& entry) { entry.size = -1; }); }, "lacks a possible size"},
        {[&] { withEntry([](auto& entry) { entry.key = "b"; }); }, "lacks a key of its own"},
        {[&] { site.erase("/a.png"); }, "a.png could not be downloaded: HTTP 404"},
        {[&] { site["/a.png"].back() ^= 1; }, "a.png could not be downloaded: its checksum"},
    };
    const auto sound = site;
    for (const auto& [spoil, message] : faults) {
        Restart();
        std::vector<std::string> handled;
        content->SetExceptionHandler([&](const std::exception_ptr& error) { handled.push_back(log::Describe(error)); });
        // Otherwise the good copy from the round before would be used, and the faults in the
        // picture file would go unnoticed.
        disk->Remove(cacheFolder);
        spoil();
        EXPECT_THAT([&] { Load("a"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        // Exactly one call is expected for one failure.
        EXPECT_THAT(handled, ElementsAre(HasSubstr(message)));
        EXPECT_THAT(disk->List(cacheFolder), IsEmpty());

        site = sound;
        http->SetOnline(true);
        // The same object must recover, so there is no Restart before this load.
        EXPECT_EQ(ColorOf("a"), Red) << message;
    }
}

TEST_F(DownloadableContentTest, RefusesAnUnknownKeyAndAFileThatIsNoPicture) {
    Publish("text", "hello");
    // The catalogue has the right checksum for this text, so the download succeeds and the decoder
    // is what refuses it.
    EXPECT_THAT([&] { Load("text"); }, ThrowsMessage<ContentError>(HasSubstr("text.png is not a picture")));
    EXPECT_THAT([&] { Load("none"); }, ThrowsMessage<ContentError>(HasSubstr("\"none\"")));
    // The site has a picture of that key, but a template is looked for in the library alone.
    EXPECT_THROW(Await(content->LoadAsync(typeid(Template<Node>), "a")), ContentError);
}

}  // namespace
}  // namespace quillon
