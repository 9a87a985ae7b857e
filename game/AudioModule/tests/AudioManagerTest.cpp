/*
 * Runs the audio module in a real container against a silent device, and compares what that device
 * reports as playing. Time moves only by the steps a test takes, so a fade can be caught halfway.
 * Clips of one second are made in the fixture, and paths go through the real loader.
 */
#include "engine/audio/SilentAudioDevice.h"
#include "game/AudioModule/src/Feature/AudioModuleGlobalInstaller.h"
#include "game/AudioModule/src/Feature/AudioResources.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/ButtonTapSoundComponent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fakes/TestSounds.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { container.Install<AudioModuleGlobalInstaller>(); }

    IAudioManager& Audio() { return *container.Resolve<IAudioManager>(); }

    /// "clip volume" of all that is playing.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        // Two decimals hide rounding in the fades and let a whole mix be compared as plain
        // strings.
        for (const auto& sound : device->Playing()) heard.push_back(fmt::format("{} {:.2f}", sound.clip, sound.volume));
        return heard;
    }

    std::shared_ptr<SilentAudioDevice> device = container.Resolve<SilentAudioDevice>();
    AudioClipPtr one = SilentClip("one", 1s);
    AudioClipPtr two = SilentClip("two", 1s);
};

TEST_F(AudioManagerTest, EffectsAreSilentUntilSwitchedOnAndShareAPool) {
    Audio().PlaySound(one, 0.7F);
    // The effect holds a source although it is silent. Once switched on it plays at 1.00, not at
    // the 0.70 it was asked for.
    EXPECT_THAT(Heard(), ElementsAre("one 0.00"));
    Audio().SetSoundSfxOn(true);
    Audio().PlaySound(two, 0.7F);
    Audio().PlaySound(AudioParams::Tap);
    EXPECT_THAT(Heard(), ElementsAre("one 1.00", "two 0.70", "Audio/qn-tap 1.00"));

    Await(scene.LoadAsync("Empty"));
    // The clips last one second, so after 1.1 every source is free, and the next three effects
    // need no new ones.
    StepFor(1.1s);
    for (int i = 0; i < 3; ++i) Audio().PlaySound(one);
    Audio().SetSoundSfxOn(false);
    EXPECT_THAT(Heard(), ElementsAre("one 0.00", "one 0.00", "one 0.00"));
    // Two music sources and three for effects, still there after the scene was loaded.
    EXPECT_EQ(root.GetAllInChildren<AudioSource>().size(), 2 + 3);
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedEachTimeAndAnEmptyPathNever) {
    // The repeated path shows that a failure is not cached, as it is logged twice. The empty path
    // is passed over without a message.
    for (const auto* path : {"", "Audio/none", "Audio/none"}) Audio().PlaySound(path);
    const std::string line = "AudioClip not found at path: Audio/none";
    EXPECT_THAT(errors.Take(), ElementsAre(line, line));
    EXPECT_THAT(device->Played(), IsEmpty());
}

TEST_F(AudioManagerTest, MusicCrossFadesPausesAndGoesOn) {
    EXPECT_FALSE(Audio().TryContinueMusic());
    Audio().PlayMusic(one, 0.8F);
    EXPECT_THAT(Heard(), ElementsAre("one 0.00"));
    StepFor(3s);
    Audio().PlayMusic(two, 0.4F);
    StepFor(0.5s);
    // Halfway through the one-second fade three quarters of the change is done, so the fade is
    // eased: 0.8 has fallen to 0.8 * 0.25 = 0.20, and 0.4 has risen to 0.4 * 0.75 = 0.30.
    EXPECT_THAT(Heard(), ElementsAre("one 0.20", "two 0.30"));
    StepFor(0.6s);
    EXPECT_THAT(Heard(), ElementsAre("two 0.40"));

    Audio().SetMusicOn(false);
    EXPECT_THAT(Heard(), IsEmpty());
    Audio().SetMusicOn(true);
    Audio().SetMusicVolume(0.6F, 0.1s);
    StepFor(0.2s);
    EXPECT_THAT(Heard(), ElementsAre("two 0.60"));

    Audio().PauseMusic();
    StepFor(1.1s);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Audio().TryContinueMusic());
    StepFor(1.1s);
    // Going on takes the default volume of 0.85, not the 0.60 set before the pause.
    EXPECT_THAT(Heard(), ElementsAre("two 0.85"));

    Audio().StopMusic();
    StepFor(1.1s);
    Audio().SetMusicOn(true);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, ThePitchRisesByThirdsAndLeavesEffectsAlone) {
    Audio().PlayMusic(one, 1, 0s);
    Step(2);
    // The speed gains 0.4 at each full third: 0.34 has passed one, 0.99 two and 1 all three,
    // giving 1.4, 1.8 and 2.2. The tone is the inverse, which offsets the change of key that the
    // speed brings.
    for (const auto& [progress, speed] : {std::pair{0.3F, 1.0F}, {0.34F, 1.4F}, {0.99F, 1.8F}, {1, 2.2F}}) {
        Audio().SetMusicPitch(progress, true);
        EXPECT_FLOAT_EQ(device->Playing().at(0).pitch.speed, speed);
        EXPECT_FLOAT_EQ(device->Playing().at(0).pitch.tone, 1 / speed);
    }
    Audio().SetMusicPitch(1, false);
    Audio().SetSoundSfxOn(true);
    Audio().PlaySound(two);
    EXPECT_THAT(Heard(), ElementsAre("one 0.03", "two 1.00"));
    EXPECT_EQ(device->Playing().at(1).pitch, Pitch());
}

TEST_F(AudioManagerTest, AButtonPlaysItsTapSound) {
    const auto button = root.AddChild("Button")->Add<Button>();
    const ButtonTapSoundComponent::Parts parts{.button = button, .clip = AudioParams::Tap};
    // The container is passed along so that the manager is injected before Start, which throws
    // without it.
    const auto sound = root.Build("Sound", [&](Node& node) { node.Add<ButtonTapSoundComponent>(parts); }, &container);
    Audio().SetSoundSfxOn(true);
    Step();
    button->OnClick.Raise();
    // Destroying the sound clears the button's listeners, so the second click adds nothing to the
    // one tap expected.
    sound->Destroy();
    Step();
    button->OnClick.Raise();
    EXPECT_THAT(Heard(), ElementsAre("Audio/qn-tap 1.00"));
}

}  // namespace
}  // namespace quillon
