/*
 * Tests how `SegmentSelector` picks a player's segment: who keeps, draws or is redirected to one,
 * how weights steer the draw, and how version limits admit a segment. The tests build segment
 * files in memory with `FileOf` and pass a generator with a fixed seed, so that a run can be
 * repeated.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/Configurations/src/Feature/Segments/SegmentSelector.h"

namespace quillon {
namespace {

std::vector<SegmentFileElement> FileOf(const std::vector<SegmentProperties>& segments) {
    std::vector<SegmentFileElement> file;
    file.reserve(segments.size());
    for (const auto& segment : segments)
        file.push_back({.segmentName = segment.id, .segmentPropertiesObject = segment});
    return file;
}

TEST(Segments, WhoGetsWhich) {
    const auto file = FileOf({
        {.id = "default", .weight = 1000, .ios = true},
        {.id = "phones", .weight = 1000, .android = true},
        {.id = "closed", .weight = 0, .ios = true},
        {.id = "open", .weight = 1, .ios = true},
        {.id = "campaign", .weight = 1, .ios = true, .allowedMediaSources = {"x"}},
        {.id = "older", .forceGoToSegment = "old"},
        {.id = "old", .forceGoToSegment = "closed"},
    });
    struct Case {
        std::string has, mediaSource;
        bool isNew;
        std::string gets;
    };
    // A returning player keeps `closed` despite its zero weight, and `older` leads through `old`
    // to `closed`. A new player's held segment is ignored. `default` and `phones` weigh 1000
    // against 1 for `open`, so either would almost surely win a draw it was let into.
    const std::vector<Case> cases{
        {"", "", false, "default"},   {"closed", "x", false, "closed"}, {"older", "", false, "closed"},
        {"gone", "", false, "open"},  {"closed", "", true, "open"},     {"older", "", true, "open"},
        {"", "x", false, "campaign"}, {"", "y", true, "open"},
    };
    Random random(1);
    const SegmentSelector selector(file, "1.0", random);
    for (const auto& [has, mediaSource, isNew, gets] : cases) {
        EXPECT_EQ(selector.CheckUserSegment(has, mediaSource, isNew), gets)
            << has << ' ' << mediaSource << ' ' << isNew;
    }
    EXPECT_THAT(selector.SelectSegments(true, ""), testing::SizeIs(2));
    // With no segments at all the answer is still a name.
    EXPECT_EQ(SegmentSelector({}, "1.0", random).CheckUserSegment("", "x", true), "default");
}

TEST(Segments, TheDrawFollowsTheWeightsEvenWhenTheirSumIsHuge) {
    // 3 * 700,000,000 = 2,100,000,000 still fits a 32-bit int, but the sum of both weights,
    // 2,800,000,000, does not.
    for (const int unit : {1, 700'000'000}) {
        const auto file =
            FileOf({{.id = "one", .weight = unit, .ios = true}, {.id = "three", .weight = 3 * unit, .ios = true}});
        // Shared by all draws of a unit: seeded inside the loop, it would start each draw from the
        // same state.
        Random random(1);
        int ones = 0;
        for (int draw = 0; draw < 4000; ++draw) {
            if (SegmentSelector(file, "1", random).CheckUserSegment("", "", true) == "one") ++ones;
        }
        // Weights of 1 to 3 give `one` a quarter of the 4000 draws.
        EXPECT_NEAR(ones, 1000, 100);
    }
}

TEST(Segments, VersionPartsCompareLikeFractions) {
    struct Case {
        std::string least, version, most;
        bool admitted;
    };
    // 1.10 counts as 1.1 and so comes before 1.5. An upper limit of 1.2 also admits 1.2.7, while
    // 1.2 falls short of a lower limit of 1.2.1. An empty limit sets no bound.
    const std::vector<Case> cases{
        {"1.2", "1.2", "1.2", true}, {"1.10", "1.5", "", true},   {"1.5", "1.10", "", false},
        {"", "1.2.7", "1.2", true},  {"", "1.9", "1.10", false},  {"1.2.1", "1.2", "", false},
        {"", "1.2", "1.2.1", true},  {"1.x", "1.0", "1.x", true}, {"2", "1.9", "", false},
        {"", "1.3", "1.2.9", false},
    };
    for (const auto& [least, version, most, admitted] : cases) {
        const auto file = FileOf({{.id = "a", .weight = 1, .ios = true, .minVersion = least, .maxVersion = most}});
        Random random(1);
        EXPECT_EQ(SegmentSelector(file, version, random).SelectSegments(false, "").size(), admitted ? 1U : 0U)
            << least << " <= " << version << " <= " << most;
    }
}

TEST(Segments, EndlessRedirectionsEndInTheDefault) {
    const auto file = FileOf({{.id = "a", .forceGoToSegment = "b"},
                              {.id = "b", .forceGoToSegment = "a"},
                              {.id = "drawn", .weight = 1, .ios = true, .forceGoToSegment = "target"},
                              {.id = "target"}});
    Random random(1);
    const SegmentSelector selector(file, "1", random);
    log::Capture errors;

    EXPECT_EQ(selector.CheckUserSegment("a", "", false), "default");
    // A new player ends in `default` although `drawn` has a weight, while the returning player
    // below, whose segment is gone, goes through `drawn` to `target`.
    EXPECT_EQ(selector.CheckUserSegment("", "", true), "default");
    EXPECT_THAT(errors.Take(), testing::SizeIs(2));
    EXPECT_EQ(selector.CheckUserSegment("gone", "", false), "target");
}

}  // namespace
}  // namespace quillon
