
/*
 * Drives the thumbnail loading of lobby puzzles, its retries and its picture cutting on a
 * simulated game clock. `pictures` stands in for the download source: a name in `held` stays
 * pending until it is taken out, a name in `broken` fails, and `started` lists the downloads that
 * began. Most loading tests request through `Show`, which goes by way of the levels model, while
 * the cancelling and freeing tests also call the loader directly. Names ending in `_pixel` are the
 * pictures of unfinished puzzles, those ending in `_final` of finished ones.
 */
#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/PictureRetry.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/RectTransformHelper.h"
#include "game/Lobby/tests/LobbyModelsTest.h"

namespace quillon {

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using enum LobbyPuzzleDataStatus;

class ThumbnailsTest : public LobbyModelsTest {
protected:
    void SetUp() override {
        LobbyModelsTest::SetUp();
        AddCheckpoint({"a", "b", "c", "d", "e", "f"});
        InitModels();
    }

    LobbyPuzzlePtr Puzzle(const std::string& id) { return Levels().GetPuzzleData(id); }
    Task<> Show(const std::string& id) {
        return Levels().UpdatePuzzleImage(Levels().GetProgressData(Puzzle(id)), true);
    }
    LobbyPuzzleLoadService& Loader() { return Get<LobbyPuzzleLoadService>(); }

    /// Asks for the thumbnail of "a" while it is missing, noting the game time of each attempt.
    void KeepAskingForA(PictureRetry& retry) {
        // The first callback makes one attempt, the second tells whether the picture is still
        // missing; once that gives false, no further attempt follows.
        retry.Start(
            [this] {
                asked.push_back(loop.Now().count());
                return Show("a");
            },
            [this] { return !Puzzle("a")->IsPrimaryContentLoaded(); });
    }

    // Game times in seconds. Every retry in a test writes here, so the counts of several retries
    // add up.
    std::vector<double> asked;
};

TEST_F(ThumbnailsTest, FourLoadAtOnceAndASecondRequestWaitsForTheFirst) {
    pictures->held = {"a_pixel", "b_pixel", "c_pixel", "d_pixel"};
    for (const char* id : {"a", "b", "c", "d", "e"}) Show(id).Detach();
    // A second request for a picture that is already downloading joins that download: `a_pixel`
    // appears once in `started`.
    const auto running = Show("a");
    const auto waiting = Show("e");
    Step(5);
    EXPECT_THAT(pictures->started, SizeIs(4));
    EXPECT_FALSE(running.IsDone() || waiting.IsDone());
    EXPECT_EQ(Puzzle("a")->Status, PrimaryContentLoading);
    // The fifth puzzle has no slot yet, so its status does not claim to be loading.
    EXPECT_EQ(Puzzle("e")->Status, None);

    // Letting one download finish frees its slot, and that is enough for "e" to start while the
    // other three stay held.
    pictures->held.erase("a_pixel");
    Await(running);
    Await(waiting);
    EXPECT_THAT(pictures->started, ElementsAre("a_pixel", "b_pixel", "c_pixel", "d_pixel", "e_pixel"));
    EXPECT_EQ(Puzzle("a")->Status, PrimaryContentLoaded);
    EXPECT_THAT(Puzzle("e")->PixelatedImageData, SizeIs(4));
}

TEST_F(ThumbnailsTest, FailedDownloadsBlockNoOtherAndLoadAtALaterTry) {
    pictures->broken = {"a_pixel", "b_pixel", "c_pixel", "d_pixel"};
    int updates = 0;
    const auto listening = Puzzle("a")->OnDataUpdated.Subscribe([&] { ++updates; });
    // Four failing pictures take all four slots. If a failure kept its slot, "e" could not load.
    const std::array requests{Show("a"), Show("a"), Show("b"), Show("c"), Show("d"), Show("e")};
    for (const auto& request : requests) Await(request);
    EXPECT_EQ(Puzzle("a")->Status, PrimaryContentLoadFailed);
    EXPECT_EQ(Puzzle("e")->Status, PrimaryContentLoaded);
    // A failure raises no update; the successful try below raises the single one.
    EXPECT_EQ(updates, 0);

    pictures->broken.clear();
    Await(Show("a"));
    EXPECT_EQ(updates, 1);
    // This puts the failed "b" back to None, so that it can be requested again, and leaves the
    // loaded "a" as it is.
    Levels().UpdateNotLoadedPuzzles();
    EXPECT_EQ(Puzzle("a")->Status, PrimaryContentLoaded);
    EXPECT_EQ(Puzzle("b")->Status, None);
}

TEST_F(ThumbnailsTest, AMissingPictureIsAskedForLaterEachTimeUntilItComes) {
    pictures->broken = {"a_pixel"};
    const double start = loop.Now().count();
    PictureRetry retry;
    KeepAskingForA(retry);
    StepFor(190s);
    // The gaps double from 2 to 32 seconds and then stay at 60: 30 + 32 = 62, 62 + 60 = 122, 122 +
    // 60 = 182.
    std::vector<double> expected{0, 2, 6, 14, 30, 62, 122, 182};
    for (double& time : expected) time += start;
    EXPECT_THAT(asked, Pointwise(DoubleNear(0.5), expected));
    EXPECT_THAT(pictures->started, SizeIs(asked.size())) << "each attempt asks the content again";

    pictures->broken.clear();
    // The next attempt is due at 242 seconds, within the 190 + 60 = 250 that have passed by then.
    StepFor(60s);
    EXPECT_EQ(Puzzle("a")->Status, PrimaryContentLoaded);
    StepFor(300s);
    // One attempt more than before, the one that succeeded; the 300 seconds after it add none.
    EXPECT_THAT(asked, SizeIs(expected.size() + 1));
}

TEST_F(ThumbnailsTest, AskingForAPictureEndsWhenStoppedOrWithItsOwner) {
    pictures->broken = {"a_pixel"};
    PictureRetry stopped;
    KeepAskingForA(stopped);
    // Long enough for the attempts at 0 and 2 seconds; the next would come at 6.
    StepFor(3s);
    stopped.Stop();
    auto dying = std::make_unique<PictureRetry>();
    KeepAskingForA(*dying);
    // The second retry asks once, at its start, and is destroyed before its attempt at 2 seconds.
    StepFor(1s);
    dying.reset();
    StepFor(300s);
    // Two attempts of the stopped retry and one of the destroyed one.
    EXPECT_THAT(asked, SizeIs(3));

    // Started again, it asks at once; a second start takes the place of the first.
    KeepAskingForA(stopped);
    // Each start asks at once, which makes 3 + 2 = 5, and the surviving schedule adds one after 2
    // seconds. Had the first start gone on as well, there would be 7.
    KeepAskingForA(stopped);
    StepFor(3s);
    EXPECT_THAT(asked, SizeIs(6));
}

TEST_F(ThumbnailsTest, ACancelledLoadStoresNothingAndLeavesItsSuccessorAlone) {
    pictures->held = {"a_final", "b_final"};
    const auto cancelled = Loader().LoadSpriteAsync(Puzzle("a"), false);
    Loader().LoadSpriteAsync(Puzzle("b"), false).Detach();
    // Loads are cancelled by the name of the picture, not by puzzle or task. So the new load of
    // "b" below shares its name with the cancelled one, whose late end must not touch it.
    Loader().CancelLoading("a_final");
    Loader().CancelLoading("b_final");
    const auto again = Loader().LoadSpriteAsync(Puzzle("b"), false);
    pictures->held.clear();
    // A cancelled load still runs to its end and can be awaited; it just leaves no sprite behind.
    Await(cancelled);
    Await(again);
    EXPECT_FALSE(Puzzle("a")->FinalSprite);
    EXPECT_TRUE(Puzzle("b")->FinalSprite);
}

TEST_F(ThumbnailsTest, AFinishedPuzzleShowsItsFinalPictureUntilThatIsFreed) {
    // Completion is what makes `Show` fetch `a_final` in place of `a_pixel`.
    Saved("a").isComplete = true;
    Levels().UpdateProgress(Levels().GetProgressData(Puzzle("a")), false, true);
    Await(Show("a"));
    ASSERT_EQ(Puzzle("a")->FinalSprite.name, "a_final");
    // A weak pointer, so that the test does not keep the texture alive itself; it expires when the
    // last owner lets go.
    const std::weak_ptr<Texture> texture = Puzzle("a")->FinalSprite.texture;

    LobbyPuzzleLoadService::UnloadResources(Levels().PuzzlesComplete(), false, true);
    Step();
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(Puzzle("a")->IsPrimaryContentLoaded());
}

TEST_F(ThumbnailsTest, AFinalPictureThatLandsAfterItWasFreedIsDropped) {
    pictures->held = {"a_final"};
    const auto stale = Loader().LoadSpriteAsync(Puzzle("a"), false);
    // The sprite is freed while its download is still under way, so there is nothing to release
    // yet and the load has to notice by itself when it lands.
    LobbyPuzzleLoadService::UnloadResources({Puzzle("a")}, false, true);
    pictures->held.clear();
    Await(stale);
    EXPECT_FALSE(Puzzle("a")->FinalSprite) << "nobody shows it any more";

    // Freeing drops the load that was running then, not those requested later.
    Await(Loader().LoadSpriteAsync(Puzzle("a"), false));
    EXPECT_EQ(Puzzle("a")->FinalSprite.name, "a_final");
}

TEST_F(ThumbnailsTest, ACutThatLeavesThePictureFailsTheThumbnail) {
    // Each puzzle breaks the cut in its own way: an offset past the right edge, a negative offset,
    // no columns, a size with one number, and a height at the top of the int range, where adding
    // an offset in int would overflow.
    Puzzle("a")->PuzzleLevel->offset = {1, 0};
    Puzzle("b")->PuzzleLevel->offset = {0, -1};
    Puzzle("c")->PuzzleLevel->columnCount = 0;
    Puzzle("d")->PuzzleLevel->size = {12};
    Puzzle("e")->PuzzleLevel->size = {12, std::numeric_limits<int>::max()};
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        Await(Show(id));
        EXPECT_EQ(Puzzle(id)->Status, PrimaryContentLoadFailed) << id;
        EXPECT_THAT(Puzzle(id)->PixelatedImageData, IsEmpty()) << id;
    }
}

TEST_F(ThumbnailsTest, PiecesLeanTogetherAndSurviveASecondCut) {
    Bitmap picture({40, 30});
    for (int index = 0; Pixel & pixel : picture.Pixels()) {
        // Red holds the column and green the row, so every pixel is unique and a cut that is off
        // by one shows.
        pixel = {static_cast<std::uint8_t>(index % 40), static_cast<std::uint8_t>(index / 40), 0, 255};
        ++index;
    }
    const auto cut = [](const Sprite& sprite) {
        // Three columns and two rows of 10 by 10 pieces, starting at (4, 2).
        return ImageHelper::SplitIntoPieces(sprite, 3, 2, 5, std::array{10, 10}, std::array{4, 2});
    };
    const auto pieces = cut(Sprite::Of(picture));
    ASSERT_THAT(pieces, SizeIs(6));
    // Piece 4 is in column 1 of row 1, so its corner lies at (4 + 10, 2 + 10) = (14, 12).
    EXPECT_EQ(ImageHelper::ToPartialSprite(pieces[4]).texture->Read(), picture.Cut({{14, 12}, {10, 10}}));

    const Sprite whole = ImageHelper::ToSprite(pieces);
    // The joined sprite keeps the margin before the first piece: 4 + 3 * 10 = 34 wide and 2 + 2 *
    // 10 = 22 high. That is why the same cut, offset included, gives equal pieces again.
    EXPECT_EQ(whole.rect.size, Vec2Int(34, 22));
    EXPECT_EQ(cut(whole), pieces);

    std::vector<Vec2> anchors;
    const auto image = root.AddChild("Image");
    for (const auto& piece : pieces) {
        RectTransformHelper::SetPosition(*image, piece.Position);
        anchors.push_back(image->AnchorMin());
    }
    // Each piece is anchored on the side that faces its neighbours: column 0 at x = 1, the middle
    // at 0.5, column 2 at 0; row 0 at y = 1 and row 1 at 0.
    EXPECT_THAT(anchors, ElementsAre(Vec2(1, 1), Vec2(0.5F, 1), Vec2(0, 1), Vec2(1, 0), Vec2(0.5F, 0), Vec2(0, 0)));
}

}  // namespace

}  // namespace quillon
