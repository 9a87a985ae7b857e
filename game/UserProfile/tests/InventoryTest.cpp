/*
 * Plays whole launches of the game against a simulated network, disk and clock, and checks that
 * changes of balances reach the backend once. A change waits as a file in the `inventory` folder,
 * named by its id, until a sync merges the waiting ones into a batch and sends it. The tests make
 * requests fail, rewrite answers, damage files or start the game again in between, and mostly end
 * by comparing the balance in the game with the backend's. Launches begin at the same second, so
 * ids made from the time clash unless something remembers the earlier ones.
 */
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DiskFileSystem.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Feature/CacheFolder.h"
#include "game/UserProfile/src/Infrastructure/Inventory/ICurrencyManager.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventoryLocalData.h"
#include "game/UserProfile/tests/Launch.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The time stamp of the second in which every launch begins.
const std::string Stamp = "1772874000";

class InventoryTest : public LaunchTest {
protected:
    // A test that has to prepare the network or the disk before the first load calls `Relaunch`
    // again and then `Start`.
    void SetUp() override { Restart(); }

    std::vector<HttpRequest> Sent() const { return game->network->Requests("ExecuteFunction"); }
    void Answer(const std::string& request, const std::string& body) const {
        // The strings are captured by value, because the rule is still called after this method
        // has returned.
        game->network->rewrite = [request, body](const std::string& name, HttpResponse& response) {
            if (name == request) response.body = body;
        };
    }
    // Ends the simulated trouble, syncs once more and expects the game and the backend to agree,
    // with no change left waiting on the device.
    void ExpectSettledAt(int hints) const {
        game->network->Heal();
        game->Sync();
        EXPECT_EQ(game->Hints(), hints);
        EXPECT_EQ(game->HintsOnBackend(), hints);
        EXPECT_THAT(FilesIn("inventory"), IsEmpty());
    }

    // Apart from `game->disk`, so the tests can still read and write files while the game's own
    // disk is told to fail.
    DiskFileSystem disk;
};

TEST_F(InventoryTest, ChangesCountAtOnceAndGoAsOneBatchWhenTheBackendCanBeReached) {
    auto& boosters = game->Get<IBoosterManager>();
    game->Get<HttpClient>().SetOnline(false);
    // Refused, as the balance is still 0. Later 5 - 2 leaves 3, so using 4 is refused too, and
    // neither refusal leaves a file in the queue.
    EXPECT_FALSE(game->Await(boosters.UseBoosterAsync(Hint, 1)));
    EXPECT_EQ(game->Await(boosters.GiveBoosterAsync(Hint, 5)).Count, 5);
    EXPECT_TRUE(game->Await(boosters.UseBoosterAsync(Hint, 2)));
    EXPECT_FALSE(game->Await(boosters.UseBoosterAsync(Hint, 4)));
    game->Sync();
    EXPECT_EQ(game->Await(boosters.GetBoosterAsync(Hint)), (BoosterInfo{Hint, 3}));
    // Both accepted changes fall into the same second, so the second one's id gets a zero
    // appended.
    EXPECT_THAT(FilesIn("inventory"), ElementsAre(Stamp + ".enc", Stamp + "0.enc"));

    game->Get<HttpClient>().SetOnline(true);
    ExpectSettledAt(3);
    // One request carries both changes, +5 and -2.
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(InventoryTest, ChangesThatCancelOutAreNotSent) {
    game->ChangeHints(+1);
    game->ChangeHints(-1);
    ExpectSettledAt(0);
    // The merge drops a line whose amount comes to 0, which leaves the batch with nothing to send,
    // yet the queue is emptied all the same.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(InventoryTest, TheBalanceHoldsOnEveryFrameOfASyncEvenIfTheReloadFails) {
    game->ChangeHints(+4);
    game->network->Fail("GetInventory");
    // Stepping one frame at a time shows states between the batch's acceptance and the reload,
    // where the 4 could vanish or count double.
    for (const Task<> sync = game->Get<IInventory>().SyncCachedInventoryAsync(); !sync.IsDone(); game->player.Step(1)) {
        ASSERT_EQ(game->Hints(), 4);
    }
    EXPECT_EQ(game->Hints(), 4);
    // One request comes from the launch's own load, five from the tries of the failing reload.
    EXPECT_THAT(game->network->Requests("GetInventory"), SizeIs(1 + 5));
}

TEST_F(InventoryTest, ABatchThatArrivesLateCountsOnce) {
    game->ChangeHints(+4);
    game->network->Fail("ExecuteFunction");
    game->Sync();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(R"(items: [{"itemId":"boosters/hint","amount":4}])")));
    // Copied while it is at hand, to be delivered again after the balance has settled.
    const HttpRequest straggler = Sent().at(0);

    game->ChangeHints(-1);
    ExpectSettledAt(3);
    game->Await(game->network->SendAsync(straggler, {}));
    // The backend knows the batch by its id, so the balance stays at 4 - 1 = 3 instead of rising
    // to 7.
    EXPECT_EQ(game->HintsOnBackend(), 3);
}

TEST_F(InventoryTest, ABatchThatIsTurnedDownIsDropped) {
    game->ChangeHints(+4);
    // This is an answer that says no, unlike a request without any answer: the batch leaves the
    // queue instead of waiting for another try.
    Answer("ExecuteFunction", R"({"functionError": "No"})");
    game->Sync();
    EXPECT_THAT(errors.Take(), ElementsAre("Error while purchasing items.\nError: No"));
    EXPECT_THAT(FilesIn("inventory"), IsEmpty());
}

TEST_F(InventoryTest, NothingIsSentWhileTheProcessedIdsAreUnknown) {
    game->ChangeHints(+4);
    game->network->Fail("GetReadOnlyData");
    game->Sync();
    EXPECT_THAT(errors.Take(), SizeIs(1));
    // Without the list of processed ids the game can't tell whether a waiting change has been
    // applied already, so it holds the change back until the list can be read.
    EXPECT_THAT(Sent(), IsEmpty());
    ExpectSettledAt(4);
}

TEST_F(InventoryTest, ProcessedIdsLeaveTheQueueUnlessTheyAreMoreThanDigits) {
    // Puts a file into `userProfile`, which the path in the list below would hit if it were taken
    // for an id.
    game->Profile().SetUserData({});
    for (const int amount : {1, 10, 100}) game->ChangeHints(amount);
    // The three changes have the stamp with no, one and two zeros as ids. The list names the first
    // and the third, so 1 and 100 go; the second is listed with ".enc", which is no id, so 10
    // stays.
    Answer("GetReadOnlyData", fmt::format(R"({{"data": {{"ProcessedTransactionsIds": "{0},,{0}0.enc,{0}00,{1}"}}}})",
                                          Stamp, "../userProfile/UserData"));
    ExpectSettledAt(10);
    EXPECT_THAT(FilesIn("userProfile"), SizeIs(1));
}

TEST_F(InventoryTest, ANewChangeNeverTakesTheIdOfAProcessedOne) {
    game->ChangeHints(+1);
    ExpectSettledAt(1);

    // On a device that has forgotten what it sent, the backend's list tells.
    disk.Remove(DeviceFile("inventoryJournal"));
    Restart();
    // The clock stands at the first launch's second again, so without the backend's list the first
    // of these would take the id that the +1 was sent under.
    for (int i = 0; i < 2; ++i) game->ChangeHints(+10);
    ExpectSettledAt(21);

    // Without that list, the device's own does.
    Relaunch().network->Fail("GetReadOnlyData");
    game->Start();
    errors.Take();
    Answer("GetReadOnlyData", fmt::format(R"({{"data": {{"ProcessedTransactionsIds": "{}000"}}}})", Stamp));
    for (int i = 0; i < 4; ++i) game->ChangeHints(+100);
    game->network->Heal();
    game->Sync();
    // 1 + 2 * 10 + 4 * 100. A change that took a processed id would be dropped from the queue as
    // already applied, and its 100 would be missing here.
    EXPECT_EQ(game->HintsOnBackend(), 421);
}

TEST_F(InventoryTest, NoBatchIdIsMadeTwiceHoweverFarBackTheClockIsSet) {
    // Enough batches, a second apart from the moment each launch begins, that the first two are listed neither on the
    // device nor by the backend.
    auto& clock = game->Get<VirtualClock>();
    auto& queue = game->Get<IInventoryLocalData>();
    std::set<std::string> made;
    for (int batch = 0; batch < 502; ++batch) {
        auto sent = InventoryTransaction::Fresh(clock, {{Hint, 1}});
        // Goes straight to the queue, without a sync, so that hundreds of batch ids are used up
        // with no request sent.
        queue.ReplaceWithBatch({}, sent);
        queue.RemoveTransactionFromCache(sent.transactionId);
        made.insert(sent.transactionId);
        clock.Advance(1s);
    }
    // Makes sure that the id which the next launch would take first has really been used, as the
    // check after the restart would prove nothing otherwise.
    ASSERT_THAT(made, Contains(Stamp));

    Restart();
    game->ChangeHints(+1);
    EXPECT_THAT(FilesIn("inventory"), ElementsAre(Not(Stamp + ".enc")));
    // The batch gets an id of its own at the sync; a second later its stamp would again be one of
    // those used above.
    game->Get<VirtualClock>().Advance(1s);
    game->Sync();
    ASSERT_THAT(Sent(), SizeIs(1));
    const std::string body = Sent().front().body;
    // The transaction is JSON inside a JSON string, so its quotes are escaped, and the id ends at
    // the backslash before its closing quote.
    const std::string key = R"(TransactionId\":\")";
    const auto start = body.find(key) + key.size();
    const std::string id = body.substr(start, body.find('\\', start) - start);
    EXPECT_THAT(id, Not(testing::IsEmpty()));
    EXPECT_THAT(made, Not(Contains(id))) << id;
    EXPECT_EQ(game->HintsOnBackend(), 1);
}

TEST_F(InventoryTest, AJournalOfAnOlderBuildKeepsNewIdsAfterItsBatches) {
    Relaunch();
    const auto storage = game->engine.GetContainer().Resolve<Container>("UserProfile")->Resolve<DeviceStorage>();
    // Written between `Relaunch` and `Start`, so that the launch finds the journal when it loads.
    ASSERT_TRUE(CacheFolder(*storage, "inventoryJournal")
                    .Write("batch", R"({"batchIds": ["1772874005", "17728740090"], "replaced": []})"));
    game->Start();
    game->ChangeHints(+1);
    // The later batch id is second 1772874009 with a zero appended, so the new change takes the
    // next second, although the clock stands at 1772874000.
    EXPECT_THAT(FilesIn("inventory"), ElementsAre("1772874010.enc"));
    ExpectSettledAt(1);
}

TEST_F(InventoryTest, AnUnreadableFileIsKeptAndADamagedOneIsDeleted) {
    for (const int amount : {1, 10, 100}) game->ChangeHints(amount);
    // The change of +1 is now junk, and below the +10 can't be read, so just the +100 counts.
    disk.Write(DeviceFile("inventory/" + Stamp + ".enc"), "junk");
    Restart();
    game->disk->FailWhen(
        [](std::string_view operation, const Path& path) { return operation == "Read" && path.stem() == Stamp + "0"; });
    EXPECT_EQ(game->Hints(), 100);
    // Refused although 100 would cover it: while a file can't be read, it might hold a spend that
    // the balance doesn't show.
    EXPECT_FALSE(game->ChangeHints(-1));
    game->Sync();
    // The damaged file is gone, and its +1 with it. The other two stay, and count as 110 once the
    // disk works again.
    EXPECT_THAT(FilesIn("inventory"), SizeIs(2));
    EXPECT_THAT(errors.Take(), Contains(HasSubstr(Stamp + "0.enc")));

    game->disk->Heal();
    EXPECT_EQ(game->Hints(), 110);
    ExpectSettledAt(110);
}

TEST_F(InventoryTest, AGrantIsAcceptedBeforeAnyLoadHasSucceeded) {
    game->ChangeHints(+5);
    game->Sync();
    game->ChangeHints(-3);
    Relaunch().network->Fail("GetInventory");
    game->Start();
    // No balance has been loaded, so nothing shows that a spend is covered, whereas a grant needs
    // no cover. In the end 5 - 3 + 1 leaves 3.
    EXPECT_FALSE(game->ChangeHints(-1));
    EXPECT_TRUE(game->ChangeHints(+1));
    ExpectSettledAt(3);
}

TEST_F(InventoryTest, AReloadWaitsFiveSecondsAtMost) {
    auto& clock = game->Get<VirtualClock>();
    // Setting the wall clock back by an hour must not stretch the wait, which is why the time is
    // measured on the monotonic clock.
    clock.MoveWallClock(-1h);
    game->ChangeHints(+1);
    const Seconds start = clock.Monotonic();
    game->Sync();
    // Allows 5 to 5.5 seconds.
    EXPECT_NEAR((clock.Monotonic() - start).count(), 5.25, 0.25);
}

TEST_F(InventoryTest, AGrantTellsWhetherItWasStored) {
    const auto rewards = game->engine.GetContainer().Resolve<IBoosterHandlerService>();
    EXPECT_TRUE(game->Await(rewards->GiveHintsAsync(3, "Daily Reward", "day 1")));
    game->player.Step(2);
    EXPECT_THAT(disk.Read(folder / "records/product.jsonl").value_or(""),
                HasSubstr(R"("booster received","data":{"source":"Daily Reward","currency boosters/hint":"3"})"));

    game->disk->FailWhen([](std::string_view operation, const Path&) { return operation == "Write"; });
    EXPECT_FALSE(game->Await(rewards->GiveHintsAsync(3, "Daily Reward", "day 2")));
    // The refused grant must not show in the balance either.
    EXPECT_EQ(game->Hints(), 3);
    EXPECT_THAT(errors.Take(), Not(IsEmpty()));
    game->disk->Heal();
}

/// A reward named by what it pays for goes once: while it waits on the device, once it has been sent, after a
/// restart, and after a merge into a batch that the backend never answered.
TEST_F(InventoryTest, AGrantIsGivenOnceWhereverItsTransactionIs) {
    const auto give = [&](const std::string& grant) {
        // Looked up on each call, as a restart replaces the game and its services. Giving a grant
        // again still returns true, since the reward has been stored, but adds nothing.
        const auto again = game->engine.GetContainer().Resolve<IBoosterHandlerService>();
        EXPECT_TRUE(game->Await(again->GiveHintsAsync(3, "Daily Reward", grant))) << grant;
    };
    give("day 1");
    give("day 1");
    EXPECT_EQ(game->Hints(), 3);
    ExpectSettledAt(3);
    give("day 1");
    Restart();
    give("day 1");
    EXPECT_EQ(game->Hints(), 3);

    game->network->Fail("ExecuteFunction");
    give("day 2");
    game->Sync();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(R"(items: [{"itemId":"boosters/hint","amount":3}])")));
    // The batch with "day 2" is still unanswered here, so the grant has to be recognised from what
    // was kept on the device.
    Restart();
    give("day 2");
    ExpectSettledAt(6);
    give("day 2");
    give("day 3");
    ExpectSettledAt(9);
}

TEST_F(InventoryTest, AnUnlimitedItemIsActiveUntilItExpires) {
    Relaunch();
    // Set before `Start`, so that the launch's first load already brings the pass.
    Answer("GetInventory",
           R"({"currencies": {}, "items": [{"itemId": "pass", "expiration": "2026-03-07T09:01:00Z"}]})");
    game->Start();
    const auto isActive = [&](const char* id) {
        return game->Await(game->Get<IInventory>().IsUnlimitedItemActive(id));
    };
    EXPECT_TRUE(isActive("pass"));
    EXPECT_FALSE(isActive(Hint));
    // The pass runs out by the clock alone, without another load.
    game->Get<VirtualClock>().Advance(2min);
    EXPECT_FALSE(isActive("pass"));
}

TEST_F(InventoryTest, ACurrencyHasItsOwnBalance) {
    disk.Write(folder / "title.json", R"({"data": {}, "currencies": {"GD": 3}})");
    options.settings = Settings::Parse(R"({"local": {"titleFile": "title.json"}})", folder / "settings.json");
    Restart();
    auto& currencies = game->Get<ICurrencyManager>();
    // A spend that isn't covered returns the balance unchanged. From 3, giving 4 makes 7, and then
    // spending 5 leaves 2.
    EXPECT_EQ(game->Await(currencies.SpendCurrencyAsync("GD", 5)), 3);
    EXPECT_EQ(game->Await(currencies.GiveCurrencyAsync("GD", 4)), 7);
    EXPECT_EQ(game->Await(currencies.SpendCurrencyAsync("GD", 5)), 2);
    EXPECT_EQ(game->Await(game->Get<IInventory>().GetItemById("GD")),
              (ItemRecord{.instanceId = "", .itemId = "GD", .remainingUses = 2}));
}

TEST_F(InventoryTest, OnlyTheEndOfALevelSynchronises) {
    auto& synchronization = game->Get<IBoosterSynchronizationManager>();
    game->Await(synchronization.InitializeAsync());
    game->ChangeHints(+2);
    game->Get<INavigation>().OnCloseWindowHandler.Raise(NavigationRoutes::LobbyScene);
    // Closing the lobby starts no sync, even with a change waiting.
    EXPECT_TRUE(synchronization.IsSynchronized.Value());

    game->Get<INavigation>().OnCloseWindowHandler.Raise(NavigationRoutes::GameplayScene);
    EXPECT_FALSE(synchronization.IsSynchronized.Value());
    // Longer than the five seconds or so that a reload may wait.
    game->StepFor(6s);
    EXPECT_TRUE(synchronization.IsSynchronized.Value());
    EXPECT_EQ(game->HintsOnBackend(), 2);
}

}  // namespace
}  // namespace quillon
