#include "game/GameCommon/src/Infrastructure/Commands/ICommandSequence.h"
#include "tests/journeys/StartUpJourney.h"

namespace quillon {
namespace {

/// Each quits a first launch after 0, 1, 2... frames, sharing the frames out among themselves. The sanitizers and
/// the fixture's watch on errors are the judges.
class QuittingDuringStartUpTest : public StartUpJourney, public testing::WithParamInterface<int> {
public:
    static constexpr int Shares = 4;

protected:
    /// Answers whether start-up was over by then.
    bool PlayAndQuitAfter(int frames) {
        const TempDir folder;
        options.dataFolder = folder.Path();
        Launch();
        // Spares most frames of the bar and the fades, which are all alike.
        FrameLoop::Current().SetTimeScale(5);
        std::optional<int> pressFrame;
        for (int frame = 0; frame < frames; ++frame) {
            if (pressFrame) {
                if (frame == *pressFrame + 1) driver->Release();
            } else if (const auto accept = Find("Content/Accept"); accept && accept->button == true) {
                driver->Press(accept->rect.Center());
                pressFrame = frame;
            }
            Step();
        }
        const bool over = IsOpen(NavigationRoutes::TutorialGameplay) && !IsOpen(NavigationRoutes::LobbyLoading);
        Quit();
        return over;
    }
};

TEST_P(QuittingDuringStartUpTest, IsCleanAtEveryFrame) {
    for (int frames = GetParam(); !PlayAndQuitAfter(frames); frames += Shares) {
        ASSERT_THAT(errors.Take(), testing::IsEmpty()) << "after " << frames << " frames";
        ASSERT_LT(frames, 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, QuittingDuringStartUpTest, testing::Range(0, QuittingDuringStartUpTest::Shares));

}  // namespace
}  // namespace quillon
