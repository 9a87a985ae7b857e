/*
 * Runs the preferences against a real temporary folder, through a file system that can be told to
 * fail. Each Open() builds a new object on the same file, so what a fresh one reads back must have
 * been saved by an earlier one. Saves at the end of a frame are driven by Step().
 */
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/crypto/EncryptedPreferences.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/FaultyFileSystem.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public LoopTest {
protected:
    std::shared_ptr<Preferences> Open() { return std::make_shared<Preferences>(files, file); }

    TempDir dir;
    Path file = dir / "preferences.json";
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>(std::make_shared<DiskFileSystem>());
};

TEST_F(PreferencesTest, ChangesReachTheDiskInOneWriteByTheEndOfTheirFrame) {
    const auto preferences = Open();
    // The subscription must stay in a variable, because the calls stop when it dies. Cleanup is
    // the last phase, so the save has to follow it within the same Step().
    const auto changes = loop.EveryFrame(FramePhase::Cleanup, [&] {
        preferences->SetInt("count", -3);
        preferences->SetFloat("volume", 2);
        preferences->SetString("name", "Zoë");
    });
    const int before = files->OperationCount();
    Step();
    EXPECT_EQ(files->OperationCount(), before + 1);
    // The callback sets the same three values again here, and equal values must cause no write.
    Step();
    EXPECT_EQ(files->OperationCount(), before + 1) << "nothing changed";

    const auto read = Open();
    EXPECT_EQ(read->GetInt("count"), -3);
    EXPECT_EQ(read->GetFloat("volume"), 2);
    EXPECT_EQ(read->GetString("name"), "Zoë");
    EXPECT_EQ(read->GetInt("name", 9), 9);
}

TEST_F(PreferencesTest, DeletionsAreSavedAlsoWithNoFurtherFrame) {
    // Each temporary dies with its statement, before any frame has run, so its change must be on
    // disk by then.
    Open()->SetInt("a", 1);
    Open()->SetInt("b", 2);
    Open()->DeleteKey("a");
    EXPECT_FALSE(Open()->HasKey("a"));
    EXPECT_TRUE(Open()->HasKey("b"));
    Open()->DeleteAll();
    EXPECT_FALSE(Open()->HasKey("b"));
    Step();
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndMadeUpFor) {
    const auto preferences = Open();
    preferences->SetInt("a", 1);
    files->FailAt(1);
    Step();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(file.string())));
    // No value is changed in between: the failed save must have left "a" still waiting to be
    // written.
    preferences->Save();
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndAnUnreadableOneLeftAlone) {
    files->Write(file, R"({"a": 1)");
    files->FailAt(1);
    EXPECT_THROW(Open(), FileError);

    // This time the read works and finds JSON without its closing brace. The text is moved aside
    // whole, which also shows that the failed read above did not touch it.
    Open()->SetInt("b", 2);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(file.string())));
    EXPECT_EQ(files->Read(dir / "preferences.json.damaged"), R"({"a": 1)");
    EXPECT_EQ(Open()->GetInt("b"), 2);
}

TEST_F(PreferencesTest, EncryptedValuesAreHiddenAndAnEditIsDetected) {
    EncryptedPreferences(Open(), "password").SetString("marker", "visible");
    std::string text = *files->Read(file);
    EXPECT_THAT(text, testing::AllOf(Not(HasSubstr("marker")), Not(HasSubstr("visible"))));
    EXPECT_EQ(EncryptedPreferences(Open(), "password").GetString("marker"), "visible");

    // Swaps the last character inside the file's last quoted string. A '0' becomes '1' and
    // anything else '0', so the text differs in every case and its quotes stay intact.
    char& digit = text[text.rfind('"') - 1];
    digit = digit == '0' ? '1' : '0';
    files->Write(file, text);
    log::Capture warnings(log::Level::Warning);
    EncryptedPreferences edited(Open(), "password");
    EXPECT_EQ(edited.GetString("marker", "none"), "none");
    EXPECT_EQ(edited.GetInt("absent", 4), 4);
    // Exactly one warning for two reads: a key that is absent does not count as tampering.
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("tampered")));

    edited.SetInt("marker", -12);
    EXPECT_EQ(edited.GetInt("marker"), -12);
}

}  // namespace
}  // namespace quillon
