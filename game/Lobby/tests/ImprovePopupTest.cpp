#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerViews.h"
#include "game/Lobby/src/Feature/Improve/LevelProgressView.h"
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImproveView.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using enum LobbyTutorialStep;

class ImprovePopupTest : public LobbyModelsTest {
protected:
    void OpenFromTutorial(LobbyTutorialStep step = Finish) {
        profile->generic.lastLobbyTutorialPassedStep = static_cast<int>(step);
        Get<GlobalLobbyTutorialModel>().Initialize();
        const Sprite picture = Sprite::Of(Bitmap({24, 24}, Pixel::From(Color::Hex(0x58A6D8))), Filter::Nearest, "p");
        const ImproveInfo info{
            .progress = -1, .difficulty = -1, .pixelatedSprite = picture, .finalSprite = picture, .isInTutorial = true};
        const std::function<void()> action = [this] { ++actions; };
        closed = Navigator().NavigateAndWaitForClose(
            NavigationRoutes::LobbyPuzzleImprovePopup,
            {.parameters = {{NavigationParams::TutorialImprovedPuzzleData, info}, {NavigationParams::Action, action}}});
        for (int frame = 0; frame < 30 && !view; ++frame) {
            Step();
            if (const auto views = root.GetAllInChildren<LobbyPuzzleImproveView>(); !views.empty())
                view = views.front();
        }
        ASSERT_TRUE(view);
    }

    Node& Part(std::string_view path) { return *view->GetNode().Find(path); }
    bool Shows(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
    Animator& Motion() { return *view->GetNode().Get<Animator>(); }

    Handle<LobbyPuzzleImproveView> view;
    std::optional<Task<RouteValue>> closed;
    int actions = 0;
};

TEST_F(ImprovePopupTest, TheTutorialsPictureIsPaintedAndTheWayOnComesAfter) {
    OpenFromTutorial();
    EXPECT_EQ(Part("Stage/LevelProgress").Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(Shows("Stage/Difficulty"));
    EXPECT_FALSE(Shows("Stage/Close"));
    EXPECT_FALSE(Shows("Stage/Continue"));
    EXPECT_FALSE(Shows("Stage/Settings"));
    StepFor(1s);
    Screenshot("x");
    Tap(Part("Stage/BeforeImprove/Improve"));
    StepFor(0.8s);
    Screenshot("x2");
    StepFor(1.1s);
    Screenshot("x3");
    StepFor(1.5s);
    Screenshot("x4");
}

}  // namespace

}  // namespace quillon
