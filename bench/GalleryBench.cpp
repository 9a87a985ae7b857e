#include <benchmark/benchmark.h>

#include "app/driver/Driver.h"
#include "engine/assets/IDownloadableContent.h"
#include "engine/storage/IPreferences.h"
#include "engine/ui/graphics/Painter.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelPresenter.h"
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/consent/LocalConsentPlatform.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {
namespace {

/// A player past the tutorial who has finished `count` pictures, the catalogue's own over and over, with the gallery
/// open.
struct FullGallery {
    explicit FullGallery(int count) {
        Container& game = driver.GetContainer();
        const auto navigation = game.Resolve<INavigation>();
        StepUntil([&] { return navigation->GetCurrentWindow() == NavigationRoutes::TutorialGameplay; });
        const auto profile = game.Resolve<IUserProfile>();
        GenericData data = profile->GetGenericData();
        data.isTutorialCompleted = true;
        // The data was changed in a local object, so it has to be handed back to the profile.
        profile->SetGenericData(data);
        Finish(count);
        // Detached because navigation needs frames to go on; StepUntil runs them and watches the
        // window instead.
        navigation->Navigate(NavigationRoutes::LobbyScene).Detach();
        StepUntil([&] { return navigation->GetCurrentWindow() == NavigationRoutes::LobbyScene; });
        // Two seconds at 60 frames a second, for the lobby to settle before the next navigation.
        driver.Step(120);

        navigation->Navigate(NavigationRoutes::LobbyGallery).Detach();
        StepUntil([&] { return navigation->GetCurrentWindow() == NavigationRoutes::LobbyGallery; });
        driver.Step(120);
        grid = game.Resolve<Scene>()->Root().GetAllInChildren<VerticalScrollContainerView>().front();
    }

    // Tests before stepping, so a condition that already holds costs no frame. Gives up after
    // 3,601 frames, about a minute of game time, rather than looping for ever.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 3600) throw std::runtime_error("The gallery never opened");
            driver.Step(1);
        }
    }

    /// Before the lobby reads the catalogue.
    void Finish(int count) {
        Container& game = driver.GetContainer();
        auto& catalogue = *game.Resolve<PuzzleCollection>();
        const auto profile = game.Resolve<IUserProfile>();
        // A copy, because the loop below appends to Items. The catalogue must not be empty, as its
        // size is the divisor.
        const std::vector originals(catalogue.Items.begin(), catalogue.Items.end());
        auto progression = profile->GetGenericPuzzlesProgression();
        for (int index = 0; index < count; ++index) {
            // With 3 originals, index 4 copies originals[1] and becomes bench-4.
            const auto& original = *originals[index % originals.size()];
            const auto row = std::make_shared<PuzzleLevel>();
            // Only the PuzzleRow part is copied. The new id replaces the copied one before the row
            // is entered in the catalogue, so that entries do not overwrite each other.
            row->FillFrom(static_cast<const PuzzleRow&>(original));
            row->id = "bench-" + std::to_string(index);
            row->LoadFrom(game.Resolve<IDownloadableContent>());
            // The list and the lookup by id have to agree, so the same row goes into both.
            catalogue.Puzzles[row->id] = catalogue.Items.emplace_back(row);
            // Completion times rise with the index, so no two of the added pictures share one.
            PuzzleProgress saved{.puzzleId = row->id, .isComplete = true, .lastPlayUnix = 1, .completeUnix = 1 + index};
            // The parts are marked as complete along with the picture, so that the two do not
            // contradict each other.
            for (const auto& level : row->levellsIDs) saved.partLevelProgress.push_back({level, true});
            LevelProgressHelper::SetPuzzleProgress(progression, saved);
        }
        // The progression was gathered in a local object and is stored once, after the last
        // picture.
        profile->SetGenericPuzzlesProgression(progression);
    }

    const DrawList& Frame() {
        driver.Step(1);
        return painter.Paint();
    }

    // Declared before the driver, which keeps its data there, so the folder outlives it.
    TempDir folder;
    Driver driver{{.application = Game::Identity(), .dataFolder = folder.Path(), .headless = Engine::Headless{}},
                  [](Container& container) {
                      BindStandInRoute(container, NavigationRoutes::TutorialGameplay);
                      container.Resolve<IPreferences>()->SetString(LocalConsentPlatform::AnswerKey,
                                                                   LocalConsentPlatform::Declined);
                  }};
    Painter painter{*driver.GetContainer().Resolve<Scene>()};
    Handle<VerticalScrollContainerView> grid;
};

/// Logic and batching of a frame of the gallery while it scrolls, a line every few frames, from end to end and back.
/// Budget: 2 ms.
void GalleryScrollFrame(benchmark::State& state) {
    FullGallery run(static_cast<int>(state.range(0)));
    Node& content = run.grid->GetNode().GetAllInChildren<ScrollView>().front()->Content();
    // The furthest scroll position: the content's height less the visible height. It must not be
    // negative, because std::clamp needs its lower bound to be no greater than the upper.
    const float end = content.Size().y - run.grid->GetNode().Size().y;
    float speed = 150;
    std::size_t mostBound = 0;
    for (auto _ : state) {
        float y = content.AnchoredPosition().y + speed;
        // Turns round at either end. From end - 100 the next position would be end + 50, so the
        // speed becomes -150 and the content stops at end; the frame after shows end - 150.
        if (y < 0 || y > end) speed = -speed;
        content.SetAnchoredPosition({content.AnchoredPosition().x, std::clamp(y, 0.0F, end)});
        benchmark::DoNotOptimize(&run.Frame());
        // Read after the frame, once the grid has followed the new position. The largest number
        // seen is kept for comparison with the total of tiles.
        mostBound = std::max(mostBound, run.grid->LobbyPuzzleItemViews().size());
    }
    state.counters["draw_calls"] = static_cast<double>(run.Frame().GetMesh().Batches().size());
    state.counters["tiles"] = static_cast<double>(run.grid->Grid().GetItems().size());
    state.counters["most_tiles_bound"] = static_cast<double>(mostBound);
    state.counters["nodes"] = static_cast<double>(run.driver.GetContainer().Resolve<Scene>()->NodeCount());

    const auto& finished = run.driver.GetContainer().Resolve<LobbyLevelsModel>()->PuzzlesComplete();
    // Counts anew at each call, so the same lambda serves before and after the closing.
    const auto pictures = [&] {
        return static_cast<double>(
            std::ranges::count_if(finished, [](const auto& puzzle) { return static_cast<bool>(puzzle->FinalSprite); }));
    };
    state.counters["final_pictures_open"] = pictures();
    // The library tab, as the player closes the gallery.
    run.driver.GetContainer().Resolve<LobbyBottomPanelPresenter>()->OnOpenWindow.Raise(NavigationRoutes::LobbyScene);
    // A second of frames for the gallery to close before the pictures are counted again.
    run.driver.Step(60);
    state.counters["final_pictures_closed"] = pictures();
}
// A long gallery and a short one, to show how the cost of a frame depends on the number of
// pictures.
BENCHMARK(GalleryScrollFrame)->ArgName("pictures")->Arg(500)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
