/*
 * Tests the source on a scene node with a silent device, which reports what would be heard. The
 * device runs on the fixture's clock, so stepping the scene is what moves playback on.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "tests/support/SceneTest.h"
#include "tests/support/fakes/TestSounds.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sound = SilentAudioDevice::Sound;

class AudioSourceTest : public SceneTest {
protected:
    std::shared_ptr<SilentAudioDevice> device = std::make_shared<SilentAudioDevice>(clock);
    // Members are initialised in order, so the device must stand above the source that takes it.
    Handle<AudioSource> source = root.AddChild("Speaker")->Add<AudioSource>(
        AudioSource::Options{.device = device, .clip = SilentClip("tune", 1s)});
    AudioClipPtr tap = SilentClip("tap", 0.5s);
};

TEST_F(AudioSourceTest, PlaysToTheEndNotCountingAPause) {
    source->Play();
    StepFor(0.6s);
    source->Pause();
    StepFor(2s);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(device->Playing(), IsEmpty());

    source->UnPause();
    // 0.6 and 0.3 make 0.9 of the clip's 1 s; the next 0.2 pass its end.
    StepFor(0.3s);
    EXPECT_TRUE(source->IsPlaying());
    StepFor(0.2s);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ThePlayingClipRestartsLoopsAndFollowsTheVolume) {
    source->SetLoop(true);
    source->Play();
    source->SetClip(tap);
    source->Play();
    source->SetVolume(0.5F);
    EXPECT_THAT(device->Playing(), ElementsAre(Sound{"tap", 0.5F, true}));

    StepFor(3s);
    // Above the range, so it comes out as 1.
    source->SetVolume(2);
    EXPECT_THAT(device->Playing(), ElementsAre(Sound{"tap", 1, true}));
    EXPECT_EQ(device->Played().size(), 2U);
}

TEST_F(AudioSourceTest, FallsSilentWhenSwitchedOffOrDestroyed) {
    source->Play();
    source->GetNode().SetActive(false);
    // Starts nothing while the node is off, and neither switching on nor `UnPause` brings the
    // earlier sound back.
    source->Play();
    source->GetNode().SetActive(true);
    source->UnPause();
    EXPECT_THAT(device->Playing(), IsEmpty());

    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    source->GetNode().Destroy();
    Step();
    EXPECT_THAT(device->Playing(), IsEmpty());
}

}  // namespace
}  // namespace quillon
