/*
 * Runs the whole build on a small set of content and inspects the files it leaves. The tests
 * compare a reused output folder with one built from nothing, and check that an edit changes only
 * what depends on it. The last one reads pixels back from the finished pictures.
 */
#include "tools/content/src/pictures/RasterImage.h"
#include "tools/content/tests/SiteReader.h"
#include "tools/content/tests/SmallContentTest.h"

namespace quillon {
namespace {

using Json = nlohmann::json;

// Paths are kept relative to `folder`, so that two trees in different places can be equal.
FileSet FilesIn(const std::filesystem::path& folder) {
    FileSet files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadIfPresent(entry).value();
    }
    return files;
}

class ContentBuild : public SmallContentTest {
protected:
    // The version of each configuration in the default segment's batch, by the configuration's
    // name.
    std::map<std::string, Json> Versions() const {
        std::map<std::string, Json> versions;
        for (const Json& entry : site_.Batch("default")) versions[entry.at("config")] = entry.at("v");
        return versions;
    }

    SiteReader site_{folders_.share};
};

TEST_F(ContentBuild, GivesTheSameBytesFromScratch) {
    BuildContent(folders_);
    BuildContent({.content = folders_.content, .share = temp_ / "other", .work = temp_ / "other-work"});
    EXPECT_TRUE(FilesIn(folders_.share) == FilesIn(temp_ / "other"));
}

TEST_F(ContentBuild, RedoesOnlyWhatAnEditTouches) {
    BuildContent(folders_);
    const BuildReport unchanged = BuildContent(folders_);
    EXPECT_EQ(unchanged.picturesDrawn, 0);
    EXPECT_EQ(unchanged.filesWritten, 0);

    auto before = Versions();
    // The last level belongs to a puzzle that the edit below leaves alone, so it must come out the
    // same although its collection gets a new version.
    const Json giftLevel = site_.Content("LevelCollection").back();
    Write("pictures/first.svg", RedPicture(R"(<circle cx="6" cy="6" r="4" fill="blue"/>)"));
    EXPECT_EQ(BuildContent(folders_).picturesDrawn, 3);  // Its two pictures and the contact sheet.
    for (const auto& [config, version] : Versions()) {
        // Holds in both directions: the level collection must have a new version, and the others
        // must keep theirs.
        EXPECT_EQ(version != before[config], config == "LevelCollection") << config;
    }
    EXPECT_EQ(site_.Content("LevelCollection").back(), giftLevel);
}

TEST_F(ContentBuild, LeavesNothingOfWhatWasRemoved) {
    BuildContent(folders_);
    Edit("puzzles.json", "/0/id", R"("renamed")");
    std::filesystem::rename(folders_.content / "pictures/first.svg", folders_.content / "pictures/renamed.svg");
    Write("segments.json", R"([{"name": "default", "weight": 0}])");
    BuildContent(folders_);

    // A build into empty folders shows what should be there. The work folder is compared too, so
    // leftovers of the old id count even when they are not published.
    BuildContent({.content = folders_.content, .share = temp_ / "fresh", .work = temp_ / "fresh-work"});
    EXPECT_TRUE(FilesIn(folders_.share) == FilesIn(temp_ / "fresh"));
    EXPECT_TRUE(FilesIn(folders_.work) == FilesIn(temp_ / "fresh-work"));
}

// Cell 1 is a blue speck that only the final picture keeps, while the white one in cell 3 survives
// in both as an accent. The bar from 5 to 7.3 fills cells 5 and 6 but too little of 7. Cells 8 and
// 9 show in the final picture alone, 10 and 11 in the pixel picture alone.
TEST_F(ContentBuild, PixelPictureKeepsAccentsAndDropsSpecksAndFinalOnlyShapes) {
    Edit("puzzles.json", "/0/accents", R"(["#FFFFFF"])");
    Write("pictures/first.svg", RedPicture(R"(
        <rect x="1" width="1" height="1" fill="blue"/>
        <rect x="3" width="1" height="1" fill="white"/>
        <rect x="5" width="2.3" height="1" fill="#2020D0"/>
        <rect x="8" width="2" height="1" fill="blue" class="final-only"/>
        <rect x="10" width="2" height="1" fill="blue" class="pixel-only" display="none"/>)"));
    BuildContent(folders_);

    const auto topRow = [&](const std::string& file) {
        const RasterImage image = DecodePng(site_.Download(file));
        std::string row;
        for (int cell = 0; cell < 12; ++cell) {
            // Samples the middle of the cell on the topmost line, whatever the width: cell 3 is
            // pixel 3 at a width of 12, and pixel 70 at 240.
            const Pixel pixel = image.pixels[(2 * cell + 1) * image.width / 24];
            // Green is tested first, because white is strong in blue as well.
            row += pixel.g > 128 ? 'W' : pixel.b > 128 ? 'B' : '.';
        }
        return row;
    };
    EXPECT_EQ(topRow("pictures/first_pixel.png"), "...W.BB...BB");
    EXPECT_EQ(topRow("pictures/first_final.png"), ".B.W.BB.BB..");
}

}  // namespace
}  // namespace quillon
