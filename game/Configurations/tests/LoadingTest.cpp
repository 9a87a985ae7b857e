/*
 * Checks a load from the launch link to the filled consumers, including its fallbacks, retries and
 * cancellation. The site is a map from addresses to bodies that a test changes, even while a load
 * is running. `Launch` gives a fresh manager, `StartLoad` begins a load, `Step` moves it on by
 * frames and `Await` runs it to its end. Hint counts tell which file was used, and `errors.Take()`
 * is expected to hold just the failures since it was last called.
 */
#include "engine/tasks/CompletionSource.h"
#include "game/Configurations/tests/SmallSiteTest.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using LoadingTest = SmallSiteTest;

TEST_F(LoadingTest, TheFirstVariantIsUsedAndNothingIsLoadedAgainUntilAReset) {
    Publish({Hints(3, 1), Hints(9, 1, "generous")});
    EXPECT_FALSE(Manager().Inited());
    Load();

    EXPECT_TRUE(Manager().Inited());
    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 3);
    EXPECT_EQ(Get<GameSettings>()->GetVariant("generous")->hintStartBalance, 9);
    EXPECT_EQ(Manager().CurrentSegment(), "default");
    EXPECT_EQ(Manager().CurrentMediaSource(), "ignore");
    // Kept for the report that follows a load.
    const auto versions = Manager().ConfigsVersions();
    ASSERT_THAT(versions, ElementsAre(testing::Key("GameSettings")));
    EXPECT_THAT(versions.at("GameSettings"), ElementsAre(Hints(3, 1), Hints(9, 1, "generous")));

    // The site changes, but the count of 2 requests is still that of the first load, so the second
    // asked for nothing.
    site[SegmentsUrl + ".gz"] = ToJson(std::vector{Segment("default", {}), Segment("vip", {})});
    site[Base + "/batched/vip.gz"] = ToJson(Batch{Hints(50, 1, "vip")});
    Load("vip");
    EXPECT_THAT(requests, SizeIs(2));

    // After this the same call reaches the changed site, and "vip" brings its 50 hints.
    Manager().Reset();
    EXPECT_FALSE(Manager().Inited());
    EXPECT_THAT(Manager().ConfigsVersions(), IsEmpty());
    Load("vip");
    EXPECT_THAT(Manager().SegmentNames(), ElementsAre("default", "vip"));
    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 50);
}

TEST_F(LoadingTest, ADamagedGzipFallsBackToThePlainFile) {
    // Cuts the packed file short, while the plain one beside it holds 7 hints, a number found
    // nowhere else.
    site[BatchUrl + ".gz"].resize(20);
    site[BatchUrl + ".json"] = ToJson(Batch{Hints(7, 1)});
    log::Capture lines(log::Level::Info);

    EXPECT_EQ(HintsAfterRestart(), 7);
    EXPECT_THAT(
        lines.Take(),
        Contains(StartsWith("[Configurations] Loaded /default.json as gz loading fallback because of error:\n")));
}

TEST_F(LoadingTest, AGzipThatUnpacksToMoreThan256MiBCountsAsFailed) {
    // The 268435456 leading spaces are valid JSON whitespace, so the text itself would load and
    // give 1 hint. Only the size limit makes the plain file's 7 win.
    site[BatchUrl + ".gz"] = GzipPack(std::string(256U << 20U, ' ') + ToJson(Batch{Hints(1, 1)}));
    site[BatchUrl + ".json"] = ToJson(Batch{Hints(7, 1)});
    EXPECT_EQ(HintsAfterRestart(), 7);
}

TEST_F(LoadingTest, TheLaunchLinkChoosesTheHostAndTheEnvironment) {
    options.application.launchLink = "quillon://debugTools?skipCDN=0&configsEnvironment=stage";
    const std::string base = "https://storage.quillon.invalid/configs/quillon/stage";
    // Replaces the whole site, so the 8 hints can come only from this host and environment. The
    // list of segments is empty, and the batch of "default" is loaded all the same.
    site = {{base + "/segments.gz", "[]"}, {base + "/batched/default.gz", ToJson(Batch{Hints(8, 1)})}};
    EXPECT_EQ(HintsAfterRestart(), 8);
}

TEST_F(LoadingTest, AnEnvironmentThatIsNoFolderNameIsNamedAndProductionIsLoaded) {
    for (const char* environment : {"", "..", "../../other", "st%61ge", "a b"}) {
        SCOPED_TRACE(environment);
        options.application.launchLink = fmt::format("quillon://debugTools?configsEnvironment={}", environment);
        EXPECT_EQ(HintsAfterRestart(), 3);
        // Exactly one error for each name, while the 3 hints show that production was loaded.
        EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("The launch link's \"configsEnvironment\" is ignored")));
    }
}

TEST_F(LoadingTest, AnEditionThatTheSiteDoesNotHaveIsNamedAndProductionIsLoaded) {
    const std::string stage = "https://configs.quillon.invalid/configs/quillon/stage";
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::string missing;
    };
    // `missing` is the first file that the edition lacks. In the second case the segments are
    // found, so the message names the batch.
    const Case cases[]{
        {"none of its files", {}, "segments"},
        {"its segments, but not their batch", {{stage + "/segments.json", "[]"}}, "batched/default"},
    };
    options.application.launchLink = "quillon://debugTools?configsEnvironment=stage";
    for (const auto& [what, files, missing] : cases) {
        SCOPED_TRACE(what);
        Launch();
        site.insert(files.begin(), files.end());
        Load();
        EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 3);
        EXPECT_THAT(errors.Take(),
                    ElementsAre(fmt::format("The launch link's \"configsEnvironment\" is ignored: the site's edition "
                                            "\"stage\" has no \"{}\" (HTTP 404 for {}.gz and .json); \"prod\" is "
                                            "used instead",
                                            missing, missing)));

        // Production from then on, and not a word more.
        Manager().Reset();
        // Leaves only the requests of the second load for the check below.
        requests.clear();
        Load();
        EXPECT_THAT(requests, testing::Each(StartsWith(Base)));
        EXPECT_THAT(errors.Take(), IsEmpty());
        // Takes this case's files away again, so the next one starts without an edition of its
        // own.
        for (const auto& file : files) site.erase(file.first);
    }
}

TEST_F(LoadingTest, AnEditionThatTheSiteCannotServeNowIsRetriedAndKept) {
    const std::string stage = "https://configs.quillon.invalid/configs/quillon/stage";
    struct Case {
        const char* what;
        std::map<std::string, int> statuses;
        bool offline = false;
    };
    // Unlike an edition whose files are answered with 404, these may still be there. In the second
    // case the packed copy is absent, but the 500 for the plain one leaves open whether it exists,
    // so production must not take over.
    const Case cases[]{
        {"a host in trouble", {{stage + "/segments.gz", 503}, {stage + "/segments.json", 503}}},
        {"no packed copy, and the plain one in trouble", {{stage + "/segments.json", 500}}},
        {"its batch in trouble", {{stage + "/batched/default.json", 502}}},
        {"no network", {}, true},
    };
    options.application.launchLink = "quillon://debugTools?configsEnvironment=stage";
    // The edition itself is complete and has 8 hints; just the statuses and the network stand in
    // its way.
    site[stage + "/segments.json"] = "[]";
    site[stage + "/batched/default.json"] = ToJson(Batch{Hints(8, 1)});
    for (const auto& [what, failing, offline] : cases) {
        SCOPED_TRACE(what);
        Launch();
        statuses = failing;
        Get<HttpClient>()->SetOnline(!offline);
        std::vector<CompletionSource<>> popups;
        Manager().RegisterErrorsObserver([&] { return popups.emplace_back().GetTask(); });

        const auto load = StartLoad();
        // Long enough for more than five attempts, but the fifth failure waits for the popup's
        // task, which nothing completes yet.
        Step(10 * 60);
        EXPECT_THAT(errors.Take(), AllOf(SizeIs(5), testing::Each(StartsWith("Error while loading configs."))));
        ASSERT_THAT(popups, SizeIs(1));

        statuses.clear();
        Get<HttpClient>()->SetOnline(true);
        popups[0].SetResult();
        Await(load);
        // 8 and not 3, so the failures did not make the load turn to production.
        EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 8);
    }
}

TEST_F(LoadingTest, ABadFileFailsTheAttemptWithAClearErrorUntilTheSiteIsMended) {
    struct Case {
        std::string url;
        std::string body;
        std::string reason;
    };
    // Copied before the loop, which overwrites the entry in `site`.
    const std::string sound = site[BatchUrl + ".gz"];
    const std::vector<Case> cases{
        {BatchUrl, sound.substr(0, sound.size() - 9), "Failed to load " + BatchUrl + ". Error: "},
        {BatchUrl, "", "Failed to load " + BatchUrl + ". Error: "},
        {BatchUrl, GzipPack(R"([{"config": )"), BatchUrl + ". Error: The text is not valid JSON"},
        {BatchUrl, R"([{"v": "one"}])", BatchUrl + ". Error: The JSON value at $[0].v must be a whole number"},
        {SegmentsUrl, "{}", SegmentsUrl + ". Error: The JSON value at $ must be an array"},
        {SegmentsUrl, R"([{"segmentName": "a", "segmentProperties": "no"}])", "the properties of segment 'a'"},
    };
    for (const auto& [url, body, reason] : cases) {
        SCOPED_TRACE(reason);
        Launch();
        site[url + ".gz"] = body;
        const auto load = StartLoad();
        // Enough frames for one failed attempt, but not for a second, so exactly one error is
        // expected.
        Step(30);
        EXPECT_THAT(errors.Take(),
                    ElementsAre(AllOf(StartsWith("Error while loading configs.\nError:\n"), HasSubstr(reason))));
        EXPECT_FALSE(Manager().Inited());

        // Mends the site while the load is still running; its next attempt succeeds without a new
        // call.
        Publish({Hints(3, 1)});
        Await(load);
        EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 3);
    }
}

TEST_F(LoadingTest, AnEntryThatCannotNameACacheFileIsSkippedAndTheCacheIsKept) {
    // A path in the configuration's name, a path in the variant's name, and a variant's name of
    // 300 characters.
    const Batch unsafe{
        {"../stray", 1, "base", "{}"}, Hints(1, 1, "../../../stray"), Hints(1, 1, std::string(300, 'v'))};
    Batch batch{Hints(3, 1)};
    // The bad entries go first, so two refused variants of `GameSettings` stand before the good
    // one. The 3 hints show that they are passed over when the first variant is chosen.
    batch.insert(batch.begin(), unsafe.begin(), unsafe.end());
    Publish(batch);
    Load();

    EXPECT_TRUE(Manager().Inited());
    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 3);
    const auto skipped = errors.Take();
    EXPECT_THAT(skipped,
                AllOf(SizeIs(3), testing::Each(HasSubstr("cannot be the name of a cache file, so it is skipped"))));
    EXPECT_THAT(skipped, Contains(HasSubstr(R"("../../../stray")")));

    // The same versions again, with other contents: the cache is what is used.
    batch.back() = Hints(9, 1);
    // Written straight to the site, so the segments file stays as it was.
    site[BatchUrl + ".gz"] = GzipPack(ToJson(batch));
    EXPECT_EQ(HintsAfterRestart(), 3);
    // The batch is read again even though the cache is used, so its three bad entries are reported
    // again.
    EXPECT_THAT(errors.Take(), SizeIs(3));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("stray")));
    }
}

TEST_F(LoadingTest, EveryFifthFailureWaitsForTheObserverAndEachDeletesTheCache) {
    Load();
    ASSERT_TRUE(exists(CacheFolder()));
    Launch();
    // From here every address answers 404, so each attempt fails at the segments file.
    site.clear();
    std::vector<CompletionSource<>> popups;
    Manager().RegisterErrorsObserver([&] { return popups.emplace_back().GetTask(); });

    const auto load = StartLoad();
    // Time for far more than five attempts; that there are just 5 errors shows the load waiting
    // for the observer.
    Step(20 * 60);
    EXPECT_THAT(errors.Take(), AllOf(SizeIs(5), testing::Each(HasSubstr(SegmentsUrl + ". Error: HTTP 404"))));
    ASSERT_THAT(popups, SizeIs(1));
    EXPECT_FALSE(exists(CacheFolder()));

    popups[0].SetResult();
    Step(4 * 60);
    EXPECT_THAT(errors.Take(), SizeIs(3)) << "a second between attempts";
    Step(20 * 60);
    // Failures 6 to 8 came above, and 9 and 10 come here. The tenth calls the observer again,
    // which stops the count at 2 however long the step is.
    EXPECT_THAT(errors.Take(), SizeIs(2));
    ASSERT_THAT(popups, SizeIs(2));

    Publish({Hints(3, 1)});
    // Releases the waiting load, whose next attempt finds the site published just before.
    popups[1].SetResult();
    Await(load);
    EXPECT_TRUE(Manager().Inited());
}

TEST_F(LoadingTest, AConfigurationThatIsUnknownOrRefusedDoesNotStopTheOthers) {
    // The first entry has no consumer and the second has a text where it cannot be taken; the
    // sound one comes last, so it is reached only if neither stops the load.
    Publish({{"Mystery", 1, "base", "{}"}, {"LevelCollection", 1, "base", R"([{"actions": "many"}])"}, Hints(3, 1)});
    log::Capture warnings(log::Level::Warning);
    Load();

    EXPECT_TRUE(Manager().Inited());
    EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 3);
    // The refused configuration stays empty rather than partly filled.
    EXPECT_THAT(Get<LevelCollection>()->Items, IsEmpty());
    EXPECT_THAT(warnings.Take(),
                Contains("Can't find consumer for config 'Mystery'\nThis collection will not be available"));
    EXPECT_THAT(errors.Take(),
                ElementsAre(AllOf(StartsWith("Json consuming error for config 'LevelCollection'\nError: "),
                                  HasSubstr("$[0].actions"))));
}

TEST_F(LoadingTest, ALoadThatIsCancelledInAnyFrameEndsQuietlyWithNothingAssigned) {
    // Each round cancels one frame later than the last. The loop ends when a load finishes before
    // its cancellation, and the check on `frames` makes sure that at least the frames 0, 1 and 2
    // were tried.
    for (int frames = 0;; ++frames) {
        Launch();
        CancellationSource source;
        const auto load = StartLoad("", source.Token());
        Step(frames);
        if (load.IsDone()) {
            EXPECT_GT(frames, 2);
            break;
        }
        source.Cancel();
        // Would throw if the cancellation came out as an exception.
        Await(load);
        EXPECT_FALSE(Manager().Inited());
        // 0 is the count of settings that were never filled.
        EXPECT_EQ(Get<GameSettings>()->hintStartBalance, 0);
    }
}

TEST_F(LoadingTest, AConsumersBundleIsReportedOnceHoweverOftenItWasFilled) {
    Load();
    // Lets the second load fill the same consumers again. If each load added another link from a
    // consumer to the manager, "fox" would arrive twice below.
    Manager().Reset();
    Load();
    std::vector<std::string> bundles;
    const auto subscription = Manager().OnAddressableAssetBundleLoaded.Subscribe(
        [&](const std::string& name, float, float) { bundles.push_back(name); });

    Get<GameSettings>()->OnAddressableAssetBundleLoaded.Raise("fox", 1, 2);
    EXPECT_THAT(bundles, ElementsAre("fox"));
}

}  // namespace
}  // namespace quillon
