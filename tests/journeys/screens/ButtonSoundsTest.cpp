/*
 * Taps buttons through the lobby, a level and the exit question, and compares the sounds each tap
 * starts with the exact list expected. A fake audio manager, bound in place of the real one,
 * collects them.
 */
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/PlayJourney.h"
#include "tests/support/fakes/FakeAudioManager.h"

namespace quillon {
namespace {

using testing::ElementsAre;

/// Each tap on the way through the lobby and a level is heard, once.
class ButtonSoundsTest : public PlayJourney {
protected:
    // The binding runs later, when the game starts, and hands over the same object that the tests
    // read from.
    ButtonSoundsTest() {
        extraBindings = [this](Container& container) {
            container.Bind<IAudioManager>().ToInstance(audio).AsOverride();
        };
    }

    /// The sounds that a tap on the button starts within a third of a second.
    std::vector<std::string> TapAndListen(std::string_view button) {
        // Remembers a count and not an iterator, as new sounds may make the list reallocate.
        // Earlier sounds are left out of the result.
        const auto before = std::ssize(audio->sounds);
        Tap(button);
        Step(20);
        return {audio->sounds.begin() + before, audio->sounds.end()};
    }

    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
};

TEST_F(ButtonSoundsTest, EveryTapIsHeardOnce) {
    StartPastTutorial();
    StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Play"); });
    const std::string tap = AudioParams::Tap;
    const std::string popup = AudioParams::Popup;
    // The rows form a route, so their order matters: the first opens the settings that the next
    // two tap in. Whole lists are compared, so silence fails as much as a doubled sound.
    for (const auto& [button, heard] :
         std::vector<std::pair<const char*, std::vector<std::string>>>{{"Library/Header/Settings", {popup}},
                                                                       {"Content/Support", {tap}},
                                                                       {"Card/Close", {popup}},
                                                                       {"Carousel/Next", {tap}},
                                                                       {"Carousel/Previous", {tap}},
                                                                       {"GalleryTab", {tap}},
                                                                       {"LibraryTab", {tap}}}) {
        EXPECT_EQ(TapAndListen(button), heard) << button;
        StepFor(1s);
    }

    Tap("Play");
    StepUntilPlayable();
    EXPECT_THAT(TapAndListen("BottomPanel/Settings"), ElementsAre(popup));
    StepFor(1s);
    EXPECT_THAT(TapAndListen("GoToLobby/Button"), ElementsAre(tap));
    StepUntilLobbyTakes("the lobby's input", [this] { return CanPress("Play"); });

    driver->HoldBackKey(20);
    StepUntilOpen(NavigationRoutes::AskPopup);
    // Lets the popup's own opening sound pass before listening to the Cancel button.
    StepFor(1s);
    EXPECT_THAT(TapAndListen("Cancel"), ElementsAre(tap));
}

}  // namespace
}  // namespace quillon
