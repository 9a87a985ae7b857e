/*
 * Plays a short clip many times on a device whose driver does not exist, and checks that voices
 * still end, loop and stop one by one without a warning.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/shell/sdl/SdlAudioDevice.h"
#include "tests/support/fakes/TestSounds.h"

namespace quillon {
namespace {

TEST(SdlAudioDevice, PlaysManyVoicesEvenWithNoSoundDevice) {
    // Set before the device is made, because SDL reads the driver's name when its audio starts.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    log::Capture warnings(log::Level::Warning);
    SdlAudioDevice device;
    const auto clip = SilentClip("tap", 20ms);
    const auto playToTheEnd = [&] {
        const Voice voice = device.Play(clip, 1, false);
        while (device.IsActive(voice)) std::this_thread::yield();
        return voice;
    };

    std::vector<Voice> loops(20);
    for (Voice& voice : loops) voice = device.Play(clip, 0.5F, true);
    const Voice ended = playToTheEnd();
    const Voice successor = device.Play(clip, 1, true);
    // Stopping a voice that has already ended must not silence one started later.
    device.Stop(ended);
    device.Stop(loops[0]);
    playToTheEnd();

    EXPECT_TRUE(device.IsActive(successor));
    for (const Voice voice : loops) EXPECT_EQ(device.IsActive(voice), voice != loops[0]);
    EXPECT_THAT(warnings.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace quillon
