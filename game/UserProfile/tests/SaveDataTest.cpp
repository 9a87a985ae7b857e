/*
 * Fixes the stored forms of save data and the arithmetic on it. JSON texts are parsed and written
 * again to show that nothing is lost or renamed, and shorter texts show what absent fields become.
 * The remaining tests cover the compact text of a placed piece, the limits of progress and debts,
 * and the merging of inventory transactions. They work on plain values and launch no game.
 */
#include "engine/json/Json.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/InventoryTransaction.h"
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

template <class Record>
void ExpectKept(const std::string& text) {
    // Compares the whole text, so a renamed, reordered or dropped field fails, and so does a null
    // that is left out.
    EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
}

TEST(SaveData, StoredTextsKeepTheirForm) {
    // Numbers differ from field to field, so two that are swapped would show up in the text.
    ExpectKept<GenericData>(
        R"({"registrationDate":{"value":134173476000000001},"userInterfaceLanguage":null,"isAcceptGdpr":true,)"
        R"("levelLaunches":1,"isTutorialCompleted":true,"lastLobbyTutorialPassedStep":2,"generalAnalyticData":)"
        R"({"interViewedCount":3,"rewardedViewedCount":4,"levelsCompletedCount":5,"puzzlesCompletedCount":6,)"
        R"("lastLevelOpenUnix":7},"dailyRewardProgression":{"LastCollectedUtcFileTime":8,"CurrentDay":9,)"
        R"("CurrentWeek":10,"DailyBonusPresented":true,"Debt":{"CollectedHints":11,"CollectedXp":12},)"
        R"("CommonCollectedPuzzles":["a"],"LimitedCollectedPuzzles":["b"],"DebtGrant":"c"},)"
        R"("dailyRewardAnalytics":{"isFeatureAvailable":true,"totalRewardDay":13}})");
    ExpectKept<GenericPuzzlesProgression>(
        R"({"previousLevel":1,"currentLevel":2,"receivedRewardsInfo":{"passedChapterId":3,"owedGifts":[4]},)"
        R"("puzzlesProgresses":[)"
        R"({"puzzleId":"fox","isComplete":true,"unlockDateUnix":4,"lastPlayUnix":5,"completeUnix":6,)"
        R"("puzzleFinishUnix":7,"adToUnlockWatched":-1,"partLevelProgress":[{"levelId":"a","isComplete":true,)"
        R"("data":{"grid":null,"total":8},"totalLevelAttempts":9,"totalPlayerActions":10,"totalPlaytime":1.5}],)"
        R"("levelsRewardReceivedIndex":[0]}]})");
    ExpectKept<InventoryTransaction>(
        R"({"transactionId":"10","creationDate":1,"items":[{"itemId":"a","amount":-2}],"grants":["day"]})");
    // Written before grants were kept.
    EXPECT_EQ(ToJson(FromJson<InventoryTransaction>(R"({"transactionId":"10","creationDate":1,"items":[]})")),
              R"({"transactionId":"10","creationDate":1,"items":[],"grants":[]})");
    // Fields that are absent from a text take empty or false values instead of making the parse
    // fail.
    EXPECT_EQ(FromJson<DailyRewardProgression>(R"({"CurrentDay":2,"Debt":{"CollectedHints":3}})").DebtGrant, "");
    EXPECT_TRUE(FromJson<RewardsInfo>(R"({"passedChapterId":3})").owedGifts.empty());
    EXPECT_EQ(ToJson(UserData::Default()), R"({"segmentName":null,"mediaSource":""})");
    EXPECT_FALSE(FromJson<SettingsData>(R"({"isSoundsOn":true})").isMusicOn);
    // Time is kept in ticks of 100 nanoseconds, so one second adds 10000000 to 116444736000000000,
    // the value of the Unix epoch.
    EXPECT_EQ(JsonDateTime::From(UtcTime(1s)).value, 116444736010000000);
}

TEST(SaveData, APlacedPieceIsAShortText) {
    const InsertedHeaderShape piece{.gridPosition = {12, 3}, .colorIndex = 1, .shapeId = "L;4"};
    EXPECT_EQ(piece.ToOptimizedString(), "12;3,1,L;4");
    // Fields are split at commas only, so the semicolon in "L;4" belongs to the shape's id.
    // Anything after the third field is ignored.
    EXPECT_EQ(InsertedHeaderShape::ParseString("12;3,1,L;4,more"), piece);

    log::Capture errors;
    // In turn: nothing, too few fields, a position without its semicolon, a colour that is not a
    // number, no shape, and a number too large for an int. Each gives a default piece and exactly
    // one error.
    for (const auto* text : {"", "12;3", "12,1,L", "12;3,red,L", "12;3,1", "99999999999;3,1,L"}) {
        EXPECT_EQ(InsertedHeaderShape::ParseString(text), InsertedHeaderShape()) << text;
        EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("Can't parse string to InsertedHeaderShape! ")));
    }
}

TEST(SaveData, ProgressAndDebtsStayInRange) {
    const SharedList<std::string> three{"a", "b", "c"};
    // Three entries of a total of 12 make 3 / 12 = 0.25.
    EXPECT_EQ((PuzzleLevelProgress{.data = {three, 12}}.GetProgressAmount()), 0.25F);
    // A total of 0 gives no progress instead of a division by zero, and so does a missing grid. A
    // completed level counts as 1 even when its grid is gone.
    EXPECT_EQ((PuzzleLevelProgress{.data = {three, 0}}.GetProgressAmount()), 0.0F);
    EXPECT_EQ((PuzzleLevelProgress{.data = {std::nullopt, 12}}.GetProgressAmount()), 0.0F);
    EXPECT_EQ((PuzzleLevelProgress{.isComplete = true, .data = {std::nullopt, 12}}.GetProgressAmount()), 1.0F);
    // Each part is subtracted separately and stops at zero: 3 - 4 gives 0, and 5 - 2 gives 3.
    EXPECT_EQ((DailyCollectedData{3, 5} - DailyCollectedData{4, 2}), (DailyCollectedData{0, 3}));
}

TEST(SaveData, MergedTransactionsAddUpEachItem) {
    const InventoryTransaction grant{.creationDate = 100, .items = {{"hint", 3}, {"gem", 1}}};
    const InventoryTransaction spend{.creationDate = 90, .items = {{"coin", 5}, {"gem", -1}, {"hint", -1}}};
    // Hints add up to 3 - 1 = 2, and gems to 1 - 1 = 0, which removes the item. The first
    // transaction's order is kept, and the coin, found only in the second, comes after it. The
    // earlier date, 90, is the one that stays.
    EXPECT_THAT((grant + spend).items, ElementsAre(SeveralItem{"hint", 2}, SeveralItem{"coin", 5}));
    EXPECT_EQ((grant + spend).creationDate, 90);

    const InventoryTransaction withZero{.items = {{"hint", 2}, {"coin", 0}}};
    // Coin is zero by itself and not because two amounts cancelled out, so it stays in the list.
    EXPECT_EQ((InventoryTransaction() + withZero).items, withZero.items);
}

}  // namespace
}  // namespace quillon
