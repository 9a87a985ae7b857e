/*
 * Builds the lobby gallery over saved progress and checks which finished puzzles it hangs, in what
 * order, and how its pooled tiles are handed on during scrolling and resizing, how failed pictures
 * are asked for again and how the debug id switch behaves. Begin writes the saves, then starts the
 * models, then builds and binds the view; a test that needs failing pictures marks them before
 * that call. The grid keeps a map from puzzle key to bound tile beside its pool, and
 * ExpectNoStaleTile compares the two. A second fixture checks a single tile and its parts without
 * a gallery around it.
 */
#include "game/Lobby/src/Feature/Gallery/LobbyGalleryView.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GalleryTest : public LobbyModelsTest {
protected:
    /// Finished at the given times, in the order given; the other puzzles are only started.
    void Begin(const std::vector<std::pair<std::string, std::int64_t>>& finished,
               const std::vector<std::string>& started = {}) {
        // Every id goes into one checkpoint, the started ones first, so the order on screen has to
        // come from the finishing times and not from this list.
        std::vector<std::string> ids = started;
        for (const auto& [id, when] : finished) ids.push_back(id);
        AddCheckpoint(ids);
        for (const auto& id : started) Win(id, 1);
        for (const auto& [id, when] : finished) {
            // Four wins cover all the levels a puzzle has here by default. Completion and its time
            // are then written into the save directly, and all of it before InitModels, so that
            // the models start from finished puzzles.
            Win(id, 4);
            Saved(id).isComplete = true;
            Saved(id).completeUnix = when;
        }
        InitModels();
        theme::Backdrop(root);
        view = Template(LobbyGalleryView::Key, BuildLobbyGallery).Instantiate(root, &container);
        view->GetNode().Place(Placement::Fill());
        view->Init(container.Resolve<IL12>(), container.Resolve<LobbyLevelsModel>(),
                   container.Resolve<LobbyCheatModel>());
        // Gives the tiles time to load their pictures and settle, as the tests go on to expect the
        // Idle state.
        StepFor(0.5s);
    }

    VerticalScrollContainerView& Grid() const { return view->PuzzleCompleteContainerView(); }

    // In the grid's own order and with the filler's key, so a test can compare the whole layout,
    // including the last line.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, tile] : Grid().LobbyPuzzleItemViews()) keys.push_back(key);
        return keys;
    }

    /// Every tile that a key names shows that key's puzzle, and every pooled tile shows none.
    void ExpectNoStaleTile() const {
        for (const auto& [key, tile] : Grid().LobbyPuzzleItemViews()) {
            EXPECT_TRUE(tile->GetNode().IsActive()) << key;
            // The filler is an active tile like the others and holds a place in the grid, but has
            // no puzzle behind it.
            if (key == VerticalScrollContainerView::DummyKey) {
                EXPECT_EQ(tile->Data(), nullptr);
            } else {
                // Stops here on a null, since the next line reads through the pointer.
                ASSERT_NE(tile->Data(), nullptr) << key;
                EXPECT_EQ(tile->Data()->PuzzleLevel->id, key);
            }
        }
        for (const auto& tile : Grid().Grid().GetItems()) {
            // An inactive tile is one waiting in the pool. Data left on it would be that of the
            // puzzle it last showed.
            if (!tile->GetNode().IsActive()) EXPECT_EQ(tile->Data(), nullptr);
        }
    }

    void ScrollTo(float fromTop) {
        auto& scroll = *view->GetNode().GetAllInChildren<ScrollView>().front();
        // The normalized position is 1 at the top and 0 at the bottom, so the distance is turned
        // round: 0.3 from the top becomes 0.7. The wait after it lets the grid bind the lines that
        // came into reach.
        scroll.SetNormalizedPosition({0, 1 - fromTop});
        StepFor(0.2s);
    }

    Handle<LobbyGalleryView> view;
};

TEST_F(GalleryTest, HangsTheFinishedPicturesNewestFirstWithAFillerToEvenTheLastLine) {
    // Given with times 100, 300 and 200, they hang as 300, 200, 100. The cat is only started and
    // stays out, and three pictures at two to a line need one filler.
    Begin({{"fox", 100}, {"owl", 300}, {"elk", 200}}, {"cat"});
    EXPECT_TRUE(view->HasCompletedLevels());
    EXPECT_THAT(Keys(), ElementsAre("owl", "elk", "fox", "Dummy"));
    const auto filler = Grid().FindTile("Dummy");
    // The filler takes up its place but is fully transparent.
    EXPECT_EQ(filler->MainCanvasGroup().Alpha(), 0);
    EXPECT_EQ(filler->Data(), nullptr);

    const auto owl = Grid().FindTile("owl");
    EXPECT_EQ(owl->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Idle);
    EXPECT_TRUE(owl->GetNode().Find("Body/Elements/Complete")->IsActiveInHierarchy());
    EXPECT_FALSE(owl->GetNode().Find("Body/Elements/Window/Progress")->IsActive());
    // Two to a line, in reading order.
    const Vec2 first = owl->GetNode().WorldPosition();
    const Vec2 second = Grid().FindTile("elk")->GetNode().WorldPosition();
    const Vec2 third = Grid().FindTile("fox")->GetNode().WorldPosition();
    // World y grows upwards, so the third tile, at the start of the second line, has the smaller y
    // and the same x as the first.
    EXPECT_GT(second.x, first.x);
    EXPECT_FLOAT_EQ(second.y, first.y);
    EXPECT_FLOAT_EQ(third.x, first.x);
    EXPECT_LT(third.y, first.y);
    Screenshot("gallery");
}

TEST_F(GalleryTest, ATileWhosePictureFailsWaitsInItsLoadingStateAndAnotherShowingLoadsIt) {
    // Has to be set before Begin, which binds the tiles and so starts the loading.
    pictures->broken = {"owl_final"};
    Begin({{"fox", 100}, {"owl", 300}});
    const auto owl = Grid().FindTile("owl");
    EXPECT_EQ(owl->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Loading);
    // While the picture is missing the tile stays active in the grid, and only its contents are
    // transparent.
    EXPECT_EQ(owl->GetNode().Find("Body/Elements")->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Grid().FindTile("fox")->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Idle);
    Screenshot("gallery-loading");
    errors.Take();

    pictures->broken.clear();
    // Showing the same puzzles again makes the tile load anew, well before its own next try at 2
    // s. The tiles are looked up again afterwards, as the earlier handle need not be the one now
    // bound to the key.
    Await(Grid().Show(container.Resolve<LobbyLevelsModel>(), LobbyPuzzleGroup::Completed, Levels().PuzzlesComplete(),
                      nullptr, true, nullptr));
    StepFor(0.5s);
    EXPECT_EQ(Grid().FindTile("owl")->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Idle);
    EXPECT_EQ(Grid().FindTile("owl")->GetNode().Find("Body/Elements")->Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(GalleryTest, ATileAsksAgainForItsPictureUntilItComesAndNotOnceItIsGone) {
    pictures->broken = {"owl_final", "fox_final"};
    Begin({{"fox", 100}, {"owl", 300}});
    // Counts how often the loading of a picture was started, failed tries included.
    const auto asked = [this](const std::string& key) { return std::ranges::count(pictures->started, key); };
    const auto owl = Grid().FindTile("owl");
    // With the half second in Begin, about 7.5 s have passed since the first request. The gaps
    // between tries grow, from 2 s to 4 s.
    StepFor(7s);
    EXPECT_EQ(asked("owl_final"), 3) << "at 0, 2 and 6 seconds";
    EXPECT_EQ(owl->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Loading);

    pictures->broken.erase("owl_final");
    // This window runs from about 7.5 to 15.5 s after the first request and holds exactly one more
    // try. It finds the picture, so the owl's count stays at 4 for the rest of the test.
    StepFor(8s);
    EXPECT_EQ(asked("owl_final"), 4);
    EXPECT_EQ(owl->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Idle);
    EXPECT_EQ(owl->GetNode().Find("Body/Elements")->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(Grid().FindTile("fox")->CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::Loading);

    view->GetNode().Destroy();
    // Counted after the view is destroyed, so any later request would come from a tile that no
    // longer exists. The wait of 300 s is long enough to outlast gaps that keep growing.
    const auto foxAsked = asked("fox_final");
    StepFor(300s);
    EXPECT_EQ(asked("fox_final"), foxAsked);
    EXPECT_EQ(asked("owl_final"), 4);
    errors.Take();
}

TEST_F(GalleryTest, WithNothingFinishedItSaysHowToFillIt) {
    Begin({}, {"cat"});
    EXPECT_FALSE(view->HasCompletedLevels());
    EXPECT_TRUE(view->GetNode().Find("Sheet/Info/CompletedInfo")->IsActive());
    // The whole grid is switched off and binds nothing, not even a filler.
    EXPECT_FALSE(Grid().GetNode().IsActive());
    EXPECT_THAT(Keys(), IsEmpty());
    Screenshot("gallery-empty");
}

TEST_F(GalleryTest, ScrollingHandsTilesOnWithoutLeavingAStaleKey) {
    std::vector<std::pair<std::string, std::int64_t>> finished;
    // The times fall from 1000 to 960, so p0 is the newest and hangs at the top, with p40 at the
    // bottom. As 41 is odd, a filler shares the last line with p40.
    for (int puzzle = 0; puzzle < 41; ++puzzle) finished.emplace_back("p" + std::to_string(puzzle), 1000 - puzzle);
    Begin(finished);

    const auto pool = Grid().Grid().GetItems().size();
    // There are 42 places to fill, so fewer than 30 tiles means that they must be reused while
    // scrolling.
    EXPECT_LT(pool, 30U);
    EXPECT_EQ(Keys().front(), "p0");
    ExpectNoStaleTile();

    // A drag of the finger carries the tiles along, and hands the lines that leave on to those that come.
    const Vec2 first = Grid().FindTile("p4")->GetNode().WorldPosition();
    // The finger goes from 800 to 260 in steps of 20, one per frame, so the grid has to rebind
    // lines during the movement and not only at its end.
    player.Press({270, 800});
    for (int y = 800; y >= 260; y -= 20) {
        player.Move({270, static_cast<float>(y)});
        Step();
    }
    player.Release();
    StepFor(2s);
    // p4 must still be bound, or there is no tile to measure. Having risen more than 1000 units,
    // it leaves p0 out of reach and brings p10 into it.
    ASSERT_TRUE(Grid().FindTile("p4"));
    EXPECT_GT(Grid().FindTile("p4")->GetNode().WorldPosition().y, first.y + 1000);
    EXPECT_FALSE(Grid().FindTile("p0"));
    EXPECT_TRUE(Grid().FindTile("p10"));
    ExpectNoStaleTile();

    // Long jumps both ways exchange many lines at once, unlike the drag. The last one ends at the
    // bottom, on which the checks for p40, the filler and p0 rely.
    for (const float way : {0.3F, 1.0F, 0.55F, 0.0F, 1.0F}) {
        ScrollTo(way);
        ExpectNoStaleTile();
    }
    // Scrolling neither adds tiles to the pool nor takes any from it.
    EXPECT_EQ(Grid().Grid().GetItems().size(), pool);
    EXPECT_TRUE(Grid().FindTile("p40"));
    EXPECT_TRUE(Grid().FindTile("Dummy"));
    EXPECT_FALSE(Grid().FindTile("p0"));
    // The pictures of the tiles that went back to the pool were let go, and those in reach came.
    EXPECT_FALSE(Levels().GetPuzzleData("p0")->FinalSprite);
    EXPECT_TRUE(Levels().GetPuzzleData("p40")->FinalSprite);
    // As many pictures are held as there are bound tiles, less one for the filler, which is bound
    // at the bottom but has no puzzle.
    EXPECT_EQ(std::ranges::count_if(Levels().PuzzlesComplete(),
                                    [](const auto& puzzle) { return static_cast<bool>(puzzle->FinalSprite); }),
              std::ssize(Grid().LobbyPuzzleItemViews()) - 1);
    Screenshot("gallery-scrolled");
}

TEST_F(GalleryTest, ATallerWindowBindsTheLinesThatComeIntoIt) {
    std::vector<std::pair<std::string, std::int64_t>> finished;
    for (int puzzle = 0; puzzle < 30; ++puzzle) finished.emplace_back("p" + std::to_string(puzzle), 1000 - puzzle);
    Begin(finished);
    const Node& window = *view->GetNode().Find("Sheet/Window");
    // Starts from the window's top edge and takes the lowest bottom edge of the bound tiles. A
    // result below the window's own bottom edge means the bound lines reach past it, so no gap
    // shows there; with no tiles bound the check would fail.
    const auto lowestBound = [&] {
        float lowest = window.WorldRect().max.y;
        for (const auto& [key, tile] : Grid().LobbyPuzzleItemViews()) {
            lowest = std::min(lowest, tile->GetNode().WorldRect().min.y);
        }
        return lowest;
    };
    EXPECT_LT(lowestBound(), window.WorldRect().min.y);

    // Nothing is scrolled here, so the change of size alone has to make the grid bind more lines.
    // p0 stays bound because the view is still at the top.
    Resize({540, 1400});
    Step(2);
    EXPECT_LT(lowestBound(), window.WorldRect().min.y);
    EXPECT_TRUE(Grid().FindTile("p0"));
    ExpectNoStaleTile();
}

TEST_F(GalleryTest, TheDebugSwitchShowsEveryTilesPuzzleId) {
    Begin({{"fox", 100}, {"owl", 300}});
    const auto& cheat = container.Resolve<LobbyCheatModel>();
    // Gives an empty text when the pill is hidden. There is no step between switching and reading,
    // so the tiles have to follow the switch at once.
    const auto shown = [this](const std::string& id) {
        const Node& pill = *Grid().FindTile(id)->GetNode().Find("Body/Elements/Window/PuzzleId");
        return pill.IsActiveInHierarchy() ? pill.Find("Id")->Get<Text>()->GetText() : "";
    };
    EXPECT_EQ(shown("owl"), "");
    cheat->SetShowDebugName(true);
    EXPECT_EQ(shown("owl"), "owl");
    EXPECT_EQ(shown("fox"), "fox");
    cheat->SetShowDebugName(false);
    EXPECT_EQ(shown("fox"), "");
}

TEST_F(GalleryTest, TheDebugSwitchFollowsTheTesterFlagOnceTheProfileHasLoaded) {
    // The profile is marked as not loaded, though its tester flag is already on, before a new
    // model is made. For half a second the model has to leave the switch off, and take up the flag
    // only once the profile is loaded.
    profile->inited = false;
    profile->testUser = true;
    const auto cheat = container.Instantiate<LobbyCheatModel>();
    int changes = 0;
    const auto counting = cheat->OnShowDebugNameStateChanged.Subscribe([&] { ++changes; });
    StepFor(0.5s);
    EXPECT_FALSE(cheat->IsShowDebugName());

    profile->inited = true;
    Step(2);
    EXPECT_TRUE(cheat->IsShowDebugName());
    EXPECT_EQ(changes, 1);
    // Setting the value it already has still notifies, so the count goes from one to two.
    cheat->SetShowDebugName(true);
    EXPECT_EQ(changes, 2);
}

TEST_F(GalleryTest, StoppingAnAnimationReplaysItsEndOnlyOnceItHasRunPast) {
    Begin({{"fox", 100}, {"owl", 300}});
    LobbyPuzzleItemView& tile = *Grid().FindTile("fox");
    const Animator& animator = *tile.GetNode().Get<Animator>();

    // Stopped after a single frame, the tile reports None but the animator stays where it was in
    // the intro instead of jumping to the end.
    tile.PlayAnimation(LobbyPuzzleItemView::AnimationState::Intro, false);
    Step();
    tile.StopAnimation();
    EXPECT_EQ(tile.CurrentAnimationState(), LobbyPuzzleItemView::AnimationState::None);
    EXPECT_EQ(animator.StateName(), "intro");
    EXPECT_LT(animator.NormalizedTime(), 1);

    tile.PlayAnimation(LobbyPuzzleItemView::AnimationState::Intro, false);
    // After a second the intro has run past its end, and stopping then puts it exactly at 1, its
    // last pose.
    StepFor(1s);
    tile.StopAnimation();
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);
}

class PuzzleTileTest : public LobbyModelsTest {
protected:
    void SetUp() override {
        LobbyModelsTest::SetUp();
        tile = BuildPuzzleTile(*root.AddChild("Tile"));
    }

    template <class T>
    T& Part() const {
        // The first match below the tile, which has to exist, as the list is not checked for being
        // empty.
        return *tile->GetNode().GetAllInChildren<T>().front();
    }

    std::vector<Handle<Image>> Stars() const {
        // Takes in hidden stars as well, so that the test can count the active ones itself.
        return Part<LobbyPuzzleItemDifficultyView>().GetNode().GetAllInChildren<Image>();
    }

    Handle<LobbyPuzzleItemView> tile;
};

TEST_F(PuzzleTileTest, ProgressIsAWholePercentageThatNeverReachesAHundred) {
    // The fraction is cut, not rounded, and kept between 0 and 99: 0.074 gives 7, 0.999 gives 99,
    // 1.0 is held at 99 and -0.25 raised to 0.
    for (const auto& [progress, percent] : std::vector<std::pair<float, int>>{
             {0.5F, 50}, {0.999F, 99}, {1.0F, 99}, {-0.25F, 0}, {0.0F, 0}, {0.074F, 7}}) {
        EXPECT_EQ(LobbyPuzzleItemProgressView::Percent(progress), percent) << progress;
    }
}

TEST_F(PuzzleTileTest, StarsCountTheDifficultyInItsColours) {
    const auto& stars = Part<LobbyPuzzleItemDifficultyView>();
    const auto shownStars = [&] {
        return std::ranges::count_if(Stars(), [](const auto& star) { return star->GetNode().IsActive(); });
    };
    // Each row is a difficulty, the stars it shows and the number whose colours they take. Beyond
    // the range, 9 still shows five stars, but in the colours of 2. At 0 no star shows, so the
    // colours are not compared.
    for (const auto& [difficulty, shown, colours] :
         std::vector<std::tuple<int, int, int>>{{0, 0, 2}, {1, 1, 1}, {3, 3, 3}, {5, 5, 5}, {9, 5, 2}}) {
        stars.Init(difficulty);
        EXPECT_EQ(shownStars(), shown) << difficulty;
        if (shown == 0) continue;
        const Image& star = *Stars().front();
        EXPECT_EQ(star.GetColor(), stars.ColorsFor(colours).top) << difficulty;
        EXPECT_EQ(star.CurrentOptions().bottomColor, stars.ColorsFor(colours).bottom) << difficulty;
    }
    // Without a difference between these two sets, the colour checks above could not tell one from
    // the other.
    EXPECT_NE(stars.ColorsFor(3).top, stars.ColorsFor(2).top);

    // A negative difficulty hides the whole view and leaves the stars themselves alone: five are
    // still active from the 9 before.
    stars.Init(-1);
    EXPECT_FALSE(stars.GetNode().IsActive());
    EXPECT_EQ(shownStars(), 5);
}

TEST_F(PuzzleTileTest, TheAdBadgeCountsTheVideosOnlyInTheWholeList) {
    const auto& badge = Part<LobbyPuzzleAdBadgeView>();
    const Node& node = badge.GetNode();
    const Node& counter = *node.Find("Counter");
    struct Case {
        LobbyPuzzleGroup group;
        int watched, required;
        bool shown, counted;
        std::string text;
    };
    // A single video needs no counter, while 1 of 3 shows one. At 3 of 3 the badge is hidden, but
    // its counter is still switched on and written, which is why each node's own flag is compared.
    // Outside the whole list the badge does not show.
    for (const auto& [group, watched, required, shown, counted, text] : std::vector<Case>{
             {LobbyPuzzleGroup::All, 0, 1, true, false, ""},
             {LobbyPuzzleGroup::All, 1, 3, true, true, "1/3"},
             {LobbyPuzzleGroup::All, 3, 3, false, true, "3/3"},
             {LobbyPuzzleGroup::Completed, 0, 1, false, false, ""},
         }) {
        badge.Init(group, watched, required);
        EXPECT_EQ(node.IsActive(), shown) << watched << "/" << required;
        EXPECT_EQ(counter.IsActive(), counted) << watched << "/" << required;
        if (counted) EXPECT_EQ(counter.GetAllInChildren<Text>().front()->GetText(), text);
    }
    // A watched count of -1 hides the badge although 3 are required; the save holds that value
    // once a puzzle has been unlocked by videos.
    badge.Init(LobbyPuzzleGroup::All, -1, 3);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(PuzzleTileTest, TheWholeListMarksNewLimitedAndStartedPuzzles) {
    AddCheckpoint({"fox", "owl"});
    Win("owl", 2);
    InitModels();
    const auto fox = Levels().GetPuzzleData("fox");
    const auto owl = Levels().GetPuzzleData("owl");
    fox->IsLimited = true;
    fox->Status = owl->Status = LobbyPuzzleDataStatus::PrimaryContentLoaded;
    const Node& badges = *tile->GetNode().Find("Body/Elements/Badges");
    const Node& progress = *tile->GetNode().Find("Body/Elements/Window/Progress");

    tile->Init(fox, LobbyPuzzleGroup::All, nullptr);
    EXPECT_TRUE(badges.IsActive());
    EXPECT_TRUE(badges.Find("Limited")->IsActive());
    EXPECT_FALSE(badges.Find("New")->IsActive());
    EXPECT_FALSE(progress.IsActive());

    // The same tile goes from fox to owl, so Init has to undo what the first puzzle left, such as
    // the hidden progress. Two of four levels won reads 50.
    tile->Init(owl, LobbyPuzzleGroup::All, nullptr);
    EXPECT_EQ(badges.IsActive(), owl->IsNew);
    EXPECT_TRUE(progress.IsActive());
    EXPECT_EQ(progress.GetAllInChildren<Text>().front()->GetText(), "50");

    // The fox is still limited, but in the completed list the badges are off whatever the puzzle
    // is.
    tile->Init(fox, LobbyPuzzleGroup::Completed, nullptr);
    EXPECT_FALSE(badges.IsActive());
}

}  // namespace

}  // namespace quillon
