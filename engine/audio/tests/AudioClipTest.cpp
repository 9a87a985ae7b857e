/*
 * Checks loading by key through a real file in a temporary folder, and the refusal of incomplete
 * data.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/storage/DiskFileSystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/TestSounds.h"

namespace quillon {
namespace {

TEST(AudioClip, IsLoadedByKey) {
    const TempDir resources;
    DiskFileSystem().Write(resources / "Audio/tap.wav", SilentWav(0.25s));
    const SoundLibrary library(resources.Path());

    EXPECT_EQ(library.Load("Audio/tap")->Length(), 0.25s);
    EXPECT_EQ(library.Load("Audio/none"), nullptr);
}

TEST(AudioClip, RefusesAFileThatIsCutShort) {
    const std::string wav = SilentWav(1ms);
    // Tries every length from empty to one byte missing, so that cuts in the header and in the
    // samples both count. The message must name the clip.
    for (std::size_t size = 0; size < wav.size(); ++size) {
        EXPECT_THAT([&] { AudioClip("tap", wav.substr(0, size)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tap")));
    }
}

}  // namespace
}  // namespace quillon
