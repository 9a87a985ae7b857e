/*
 * Answers the game's web requests from memory, inside its own `HttpClient`. `Publish` replaces
 * `site` with a gzipped segments file and a gzipped batch, and the handlers set up by `Launch`
 * answer from it and note each address in `requests`. They look at `site` and `statuses` when a
 * request comes in, so a test can change either without a new launch.
 */
#pragma once

#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "game/Configurations/src/Feature/Segments/SegmentFileElement.h"
#include "game/Configurations/tests/RestartableTest.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

/// The game against a site of the test's own making, which at first publishes settings with 3 hints, as version 1.
class SmallSiteTest : public RestartableTest {
protected:
    using Batch = std::vector<BatchedConfig>;

    static inline const std::string Base = "https://configs.quillon.invalid/configs/quillon/prod";
    static inline const std::string SegmentsUrl = Base + "/segments";
    static inline const std::string BatchUrl = Base + "/batched/default";

    static BatchedConfig Hints(int hints, int version, const std::string& variant = "base") {
        return {"GameSettings", version, variant, fmt::format(R"({{"hintStartBalance": {}}})", hints)};
    }

    static SegmentFileElement Segment(const std::string& name, const Batch& linked) {
        SegmentFileElement segment{.segmentName = name, .segmentProperties = ToJson(SegmentProperties{.id = name})};
        // `emplace` makes the list present even when `linked` is empty.
        auto& links = segment.linkedConfigs.emplace();
        for (const auto& entry : linked) links.push_back({entry.config, entry.variantName, entry.v});
        return segment;
    }

    void SetUp() override {
        Publish({Hints(3, 1)});
        Launch();
    }

    void Launch() override {
        RestartableTest::Launch();
        requests.clear();
        for (const std::string host : {"configs.quillon.invalid", "storage.quillon.invalid"}) {
            // Each launch has a new engine, so the handlers are registered again.
            Get<HttpClient>()->Serve(host, [this, host](const HostRequest& request) {
                const std::string& url = requests.emplace_back("https://" + host + request.path);
                // A status wins over a file, which lets a test fail an address that is published.
                // An address in neither map gets 404.
                if (const auto status = statuses.find(url); status != statuses.end())
                    return HttpResponse{.status = status->second};
                const auto file = site.find(url);
                return file == site.end() ? HttpResponse{.status = 404} : HttpResponse{.body = file->second};
            });
        }
    }

    void Publish(const Batch& batch) { Publish(batch, batch); }
    // The two lists may differ, for a segment that links a version or variant the batch does not
    // carry. Files added to `site` by hand are dropped.
    void Publish(const Batch& batch, const Batch& linked) {
        site = {{SegmentsUrl + ".gz", GzipPack(ToJson(std::vector{Segment("default", linked)}))},
                {BatchUrl + ".gz", GzipPack(ToJson(batch))}};
    }

    int HintsAfterRestart() {
        Launch();
        Load();
        return Get<GameSettings>()->hintStartBalance;
    }

    Path CacheFolder() const { return dataFolder / "device/Configs"; }

    /// By address.
    std::map<std::string, std::string> site;
    /// By address, answered in place of what `site` holds.
    std::map<std::string, int> statuses;
    std::vector<std::string> requests;
};

}  // namespace quillon
