#include <filesystem>

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/PictureRetry.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/journeys/StartUpJourney.h"

namespace quillon {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A player past the tutorial, who has finished some pictures.
class GalleryTest : public StartUpJourney {
protected:
    void SetUp() override { StartAsReturningPlayer(); }

    /// Saves the first `count` puzzles of the catalogue as finished, the later ones more recently, and relaunches.
    std::vector<std::string> Finish(int count) {
        std::vector<std::string> ids;
        auto progression = Profile().GetGenericPuzzlesProgression();
        for (const auto& row : *Get<PuzzleCollection>()) {
            if (std::ssize(ids) == count) break;
            PuzzleProgress saved{.puzzleId = row->id,
                                 .isComplete = true,
                                 .lastPlayUnix = 1000 + std::ssize(ids),
                                 .completeUnix = 1000 + std::ssize(ids)};
            for (const auto& level : row->levellsIDs) saved.partLevelProgress.push_back({level, true});
            LevelProgressHelper::SetPuzzleProgress(progression, saved);
            ids.push_back(row->id);
        }
        Profile().SetGenericPuzzlesProgression(progression);
        StartGame();
        StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("GalleryTab") && CanPress("Settings"); });
        return ids;
    }

    /// The puzzle ids on the tiles in sight, in reading order. The debug switch must be on.
    std::vector<std::string> ShownIds() {
        std::vector<VisibleNode> labels;
        for (auto& node : driver->Tree()) {
            if (node.path.ends_with("/Id") && node.text && node.rect.min.y >= 0 && node.rect.max.y <= 960) {
                labels.push_back(std::move(node));
            }
        }
        std::ranges::sort(labels, {},
                          [](const VisibleNode& node) { return std::pair(node.rect.min.y, node.rect.min.x); });
        std::vector<std::string> ids;
        for (const auto& node : labels) ids.push_back(*node.text);
        return ids;
    }

    void OpenGallery() {
        Tap("GalleryTab");
        StepUntilOpen(NavigationRoutes::LobbyGallery);
        Step(6);
        Screenshot(std::string("gallery-opening-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        StepFor(1s);
    }

    /// Of the errors since the last look, those of final pictures that could not be downloaded. The save's upload
    /// fails too while the network is down.
    std::ptrdiff_t FailedFinalPictures() {
        return std::ranges::count_if(errors.Take(), [](const std::string& line) {
            return line.find("_final.png could not be downloaded") != std::string::npos;
        });
    }

    /// The tiles in sight that show a picture.
    int ShownPictures() {
        return static_cast<int>(std::ranges::count_if(driver->Tree(), [](const VisibleNode& node) {
            return node.path.ends_with("/Preview") && node.sprite && node.rect.min.y >= 0 && node.rect.max.y <= 960;
        }));
    }
};

TEST_F(GalleryTest, TheGalleryTabShowsTheFinishedPicturesAndTheLibraryTabClosesIt) {
    const auto ids = Finish(3);
    OpenGallery();
    Screenshot("gallery-three");
    // The daily reward's icon keeps to the header, clear of the pictures.
    const auto icon = Find("DailyIcon");
    ASSERT_TRUE(icon);
    int tiles = 0;
    for (const auto& node : driver->Tree()) {
        if (!node.path.ends_with("/Body")) continue;
        ++tiles;
        EXPECT_TRUE(node.rect.Intersection(icon->rect).IsEmpty()) << node.path;
    }
    EXPECT_EQ(tiles, 3);
    Get<LobbyCheatModel>()->SetShowDebugName(true);
    Step();
    EXPECT_THAT(ShownIds(), ElementsAre(ids[2], ids[1], ids[0]));
    Get<LobbyCheatModel>()->SetShowDebugName(false);
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("gallery popup shown")).Times(1));

    // A tile is only to be looked at.
    const auto windows = driver->Windows();
    Tap(Vec2(142, 250));
    StepFor(0.5s);
    EXPECT_EQ(driver->Windows(), windows);

    // The navigation skips a route that is open, and says so.
    Tap("GalleryTab");
    StepFor(0.5s);
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyGallery));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Lobby Gallery Popup already was opened!")));

    const auto puzzle = Get<LobbyLevelsModel>()->PuzzlesComplete().front();
    EXPECT_TRUE(puzzle->FinalSprite);
    Tap("LibraryTab");
    StepFor(0.5s);
    EXPECT_FALSE(IsOpen(NavigationRoutes::LobbyGallery));
    EXPECT_FALSE(puzzle->FinalSprite);
    EXPECT_TRUE(CanPress("GalleryTab"));
}

TEST_F(GalleryTest, AnEmptyGallerySaysHowToFillIt) {
    Finish(0);
    OpenGallery();
    EXPECT_TRUE(Find("CompletedInfo"));
    EXPECT_FALSE(Find("Id"));
    Screenshot("gallery-none");
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("gallery popup shown")).Times(1));

    Tap("Settings");
    StepUntilOpen(NavigationRoutes::SettingPopup);
    EXPECT_TRUE(IsOpen(NavigationRoutes::LobbyGallery));
}

TEST_F(GalleryTest, PicturesThatFailedOfflineComeOnceTheNetworkIsBackWhileTheGalleryStaysOpen) {
    Finish(3);
    // The finished pictures are let go, and cannot be fetched again while the network is down.
    LobbyPuzzleLoadService::UnloadResources(Get<LobbyLevelsModel>()->PuzzlesComplete(), false, true);
    ASSERT_GT(std::filesystem::remove_all(dataFolder / "device" / "content"), 0);
    driver->SetNetworkUp(false);
    OpenGallery();
    EXPECT_EQ(ShownPictures(), 0);
    EXPECT_EQ(FailedFinalPictures(), 3);
    StepFor(PictureRetry::LongestWait);
    EXPECT_GT(FailedFinalPictures(), 3) << "asked again";

    // A closed gallery asks no more.
    Tap("LibraryTab");
    StepFor(0.5s);
    ASSERT_FALSE(IsOpen(NavigationRoutes::LobbyGallery));
    errors.Take();
    StepFor(2 * PictureRetry::LongestWait);
    EXPECT_EQ(FailedFinalPictures(), 0);

    // Asked for on opening and 2 s later, the pictures are asked for next 4 s after that.
    OpenGallery();
    StepFor(3s);
    Screenshot("gallery-pictures-offline");
    EXPECT_EQ(ShownPictures(), 0);
    errors.Take();
    driver->SetNetworkUp(true);
    StepFor(1s);
    EXPECT_EQ(ShownPictures(), 0);
    StepUntil("the pictures", [this] { return ShownPictures() == 3; });
    StepFor(1s);
    Screenshot("gallery-pictures-came-later");
    EXPECT_EQ(FailedFinalPictures(), 0);
    for (const auto& puzzle : Get<LobbyLevelsModel>()->PuzzlesComplete()) EXPECT_TRUE(puzzle->FinalSprite);
}

}  // namespace

}  // namespace quillon
