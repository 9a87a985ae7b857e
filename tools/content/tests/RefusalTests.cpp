/*
 * Spoils good content in one place at a time and expects the build to refuse it with the right
 * file and reason. Each row of the table becomes a test of its own, which applies the edit,
 * builds, and checks both the message and that nothing was published. A separate test hands the
 * level check a level that is cut by the real cutter but needs too many pieces.
 */
#include "tools/content/src/levels/Cutter.h"
#include "tools/content/src/levels/LevelRules.h"
#include "tools/content/src/sources/SourceError.h"
#include "tools/content/tests/SmallContentTest.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One way to spoil the content, and the words expected in the refusal. `value` is JSON when
// `pointer` is set, and otherwise the file's new text, which allows for files that don't even
// parse.
struct Refusal {
    std::string name;
    std::string file;
    std::string pointer;  ///< Empty to replace the whole file.
    std::string value;
    std::string reason;
    // The file that the message must name. It defaults to the edited one, so it has to be declared
    // after `file`. A row overrides it when the fault comes to light elsewhere: a new id in
    // puzzles.json is blamed on the picture that it lacks.
    std::string blamed = file;
};

std::vector<Refusal> Refusals() {
    const std::string puzzles = "puzzles.json";
    const std::string picture = "pictures/first.svg";
    const std::string tutorial = "tutorial.json";
    const std::string segments = "segments.json";
    const std::string ads = "settings/AdsSettings.json";
    const std::string texts = "texts.json";
    // Pointers count list entries from 0 and messages count them from 1, so an edit at "/0/size"
    // is reported as "entry 1 > size". Rows with the value "null" stand for a key left out. The
    // build stops at the first fault, so a new row must not trip an earlier check than the one it
    // is meant for. "GrantedTwice", for example, adds a checkpoint to an entry that already has a
    // day, and changes nothing else.
    return {
        {"MalformedJson", puzzles, "", "[{", "parse error"},
        {"RepeatedKey", "journey.json", "", R"({"hints": 1, "hints": 2})", R"("hints" occurs twice)"},
        {"MisspeltKey", puzzles, "/0/acents", "[]", R"(entry 1: unknown key "acents")"},
        {"WrongType", puzzles, "/0/size", R"("2")", "entry 1 > size: must be a whole number"},
        {"DifficultyOutOfRange", puzzles, "/0/difficulty", "6", "from 1 to 5"},
        {"IdLeavesTheFolder", puzzles, "/0/id", R"("../first")", "only lower-case letters"},
        {"IdTaken", puzzles, "/1/id", R"("first")", "is taken"},
        {"TutorialAsReward", puzzles, "/1/id", R"("tutorial")", "is taken"},
        {"NotAColour", puzzles, "/0/palette/0", R"("red")", "opaque colour"},
        {"RepeatedColour", puzzles, "/0/accents", R"(["#F00"])", "listed twice"},
        {"NeverGranted", puzzles, "/0/checkpoint", "null", "either"},
        {"GrantedTwice", puzzles, "/1/checkpoint", "1", "either"},
        {"PlayerRunsOut", puzzles, "/0/checkpoint", "2", "must come by checkpoint 1"},
        {"HintsAtTheStart", "journey.json", "/hints/from", "1", "never be paid"},
        {"FiveDayWeek", "daily-week.json", "/hints", "[1, 1, 1, 1, 0]", "3 or 7 days"},
        {"DayAfterTheWeek", puzzles, "/1/day", "8", "after the week's end"},
        {"HintsOnTheLastDay", "daily-week.json", "/hints/6", "2", "the last day grants no hints"},
        {"NoSpecialPuzzle", puzzles, "/1/day", "6", "day 7 must grant exactly one"},
        {"NoPicture", puzzles, "/0/id", R"("lost")", "missing", "pictures/lost.svg"},
        {"MalformedPicture", picture, "", "<svg", "can't be drawn"},
        {"PictureNotSquare", picture, "", SvgOf(R"(<rect width="12" height="6"/>)", 6), "not square"},
        {"PictureWithHoles", picture, "", SvgOf(R"(<rect width="12" height="6"/>)"), "transparent"},
        {"FlatLevel", picture, "", RedPicture(""), "first_1 is one flat colour"},
        {"ColoursAlike", puzzles, "/0/palette", R"(["#A0206A", "#902080"])", "too alike", picture},
        {"HandPiecesShort", tutorial, "/pieces/0", R"("...")", "12 rows of 12"},
        {"HandPieceInTwo", tutorial, "/pieces/0", R"("z.z.........")", "not connected"},
        {"HandPieceTooWide", tutorial, "/pieces/0", R"("zzzzz.......")", "larger than 4x4"},
        {"HandPieceOfTwoColours", tutorial, "/pieces/6", R"("..bbbccaa...")", "more than one colour"},
        {"TutorialWithFourPieces", tutorial, "/pieces/9", R"("...z..caa...")", "exactly 3 pieces"},
        {"TutorialLacksFirstShape", tutorial, "/pieces/9", R"("...b..cca...")", "7_2_11011111"},
        {"TutorialLacksSecondShape", tutorial, "/pieces/1", R"("....dd......")", "9_4_0100011011101011"},
        {"NoDefaultSegment", segments, "/0/name", R"("other")", R"(no "default" segment)"},
        {"SegmentTaken", segments, "/1/name", R"("default")", "is taken"},
        {"UnknownVariant", segments, "/1/settings/AdsSettings", R"("loud")", R"(no variant "loud")"},
        {"SegmentWithOwnRows", segments, "/1/settings/LevelCollection", R"("default")", "no variant"},
        {"RedirectedNowhere", segments, "/1/forceGoToSegment", R"("gone")", R"(no segment "gone")"},
        {"RedirectedInACircle", segments, "/1/forceGoToSegment", R"("all-ads")", "circle"},
        {"NoDefaultVariant", ads, "/default", "null", R"(no "default" variant)"},
        {"SettingLeftOut", ads, "/everything/bannerAdStartDelaySec", "null", R"("bannerAdStartDelaySec" is missing)"},
        {"FlagOfTwo", ads, "/default/rewardedAdsHintGet", "2", "from 0 to 1"},
        {"TextMissing", texts, "/puzzle_new", "null", R"("puzzle_new" is missing)"},
        {"LanguageMissing", texts, "/puzzle_new/es", "null", R"(puzzle_new: "es" is missing)"},
        {"TextEmpty", texts, "/puzzle_new/de", R"("")", "not empty"},
        {"PlaceholderLost", texts, "/puzzle_new/en", R"("{0} new")", "placeholders"},
    };
}

class BadContent : public SmallContentTest, public testing::WithParamInterface<Refusal> {};

TEST_P(BadContent, IsRefusedWithTheFileAndTheReason) {
    const Refusal& refusal = GetParam();
    if (refusal.pointer.empty()) {
        Write(refusal.file, refusal.value);
    } else {
        Edit(refusal.file, refusal.pointer, refusal.value);
    }
    // The colon belongs to the pattern because `SourceError` puts it straight after the file,
    // which tells the blamed file from one merely mentioned in the reason.
    EXPECT_THAT([&] { BuildContent(folders_); }, ThrowsMessage<SourceError>(testing::AllOf(
                                                     HasSubstr(refusal.blamed + ": "), HasSubstr(refusal.reason))));
    // The output folder must not even exist, so the build has to finish its checks before it
    // writes there.
    EXPECT_FALSE(std::filesystem::exists(folders_.share));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, BadContent, testing::ValuesIn(Refusals()),
                         [](const auto& each) { return each.param.name; });

// On a chessboard no two cells of one colour share a side, and a piece has one colour, so each
// piece is a single cell. The 144 cells give 72 pieces of each colour, well above the 40 allowed.
TEST(BadLevel, WithMorePiecesOfAColourThanTheTrayHoldsIsRefused) {
    CutLevel chessboard{.id = "board_1", .colours = {{0, 0, 0, 255}, {255, 255, 255, 255}}};
    for (int cell = 0; cell < LevelCellCount; ++cell) chessboard.cells[cell] = (ColumnOf(cell) + RowOf(cell)) % 2;
    CutRemainingCells(chessboard, 1);
    EXPECT_THAT([&] { CheckLevel(chessboard, "board.svg"); }, ThrowsMessage<SourceError>(HasSubstr("more than 40")));
}

}  // namespace
}  // namespace quillon
