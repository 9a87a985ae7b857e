/*
 * Exercises the backend through its client in each of the places that ServicesTest gives:
 * accounts, user data, inventory transactions, tickets, restarts and secrecy. Login keeps its
 * result in `login`, from which the other helpers take the token and the player's id, so a test
 * logs in before it uses them, and a later login turns them to another player. Post goes round the
 * client, to send bodies and tickets of the test's choosing. The last test stands apart and feeds
 * a client answers that no backend would give.
 */
#include <nlohmann/json.hpp>

#include "services/backend/BackendClient.h"
#include "services/backend/Protocol.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

using Kind = BackendError::Kind;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Balances = std::map<std::string, int>;

constexpr const char* Hint = "boosters/hint";
// The read-only key that lists a player's applied transactions, joined by commas, the latest last.
constexpr const char* Processed = "ProcessedTransactionsIds";

class BackendTest : public ServicesTest {
protected:
    IBackendClient& Backend() { return *services->backend; }

    // A login that fails throws out of Await before the assignment, so `login` still holds the
    // player before.
    LoginResult Login(std::string customId = "secret-device-id", std::string title = "A11CE") {
        return login = Await(Backend().LoginAsync({.titleId = std::move(title), .customId = std::move(customId)}));
    }

    Task<FunctionResult> UpdateInventory(std::string parameter) {
        return Backend().ExecuteFunctionAsync({"UpdateInventory", std::move(parameter), true, login.entityToken});
    }

    // The lines are a vector and not a map, so that a test can name an item twice and choose the
    // order.
    Task<FunctionResult> Transact(const std::string& id, const std::vector<std::pair<std::string, int>>& lines) {
        // A default json is null and would stay null without lines; this one is then an empty
        // list.
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [item, amount] : lines) items.push_back({{"itemId", item}, {"amount", amount}});
        return UpdateInventory(nlohmann::json{{"Items", items}, {"TransactionId", id}}.dump());
    }

    // Puts items and currencies in one map, such as 2 hints and 6 GC. An item without a count of
    // remaining uses throws here and fails the test.
    Balances CurrentBalances() {
        auto [items, balances] = Await(Backend().GetInventoryAsync());
        for (const ItemRecord& item : items) balances[item.itemId] = item.remainingUses.value();
        return balances;
    }

    BackendData UserData() { return Await(Backend().GetUserDataAsync(login.playerId)); }
    BackendData ProcessedIds() { return Await(Backend().GetReadOnlyDataAsync(login.playerId, {Processed})); }

    // An empty ticket sends no Authorization header at all. A refusal comes back as a status
    // instead of an exception.
    HttpResponse Post(const std::string& call, std::string body, const std::string& ticket) {
        HttpRequest request{
            .url = services->addresses->backend + "/api/" + call, .method = HttpMethod::Post, .body = std::move(body)};
        if (!ticket.empty()) request.headers.Set("Authorization", "Bearer " + ticket);
        return Send(std::move(request));
    }

    // Gives nullopt for a call that succeeds. Exceptions other than BackendError pass through and
    // fail the test.
    std::optional<Kind> FailureOf(const Task<>& call) {
        try {
            Await(call);
            return std::nullopt;
        } catch (const BackendError& error) {
            return error.GetKind();
        }
    }

    LoginResult login;
};

INSTANTIATE_TEST_SUITE_P(, BackendTest, ServicesTest::Places(), ServicesTest::NameOf);

TEST_P(BackendTest, AnAccountIsMadeOnceForEachIdAndTitle) {
    // With account creation off, an unknown id is not authorised; an empty id is refused as a bad
    // request would be.
    EXPECT_EQ(FailureOf(Backend().LoginAsync({"A11CE", "one", false})), Kind::NotAuthorised);
    EXPECT_EQ(FailureOf(Backend().LoginAsync({"A11CE", ""})), Kind::Refused);

    const LoginResult first = Login("one");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.request.customId, "one");
    // Asked for after the login, so the account cannot be younger than this time.
    const UtcTime now = Await(Backend().GetServerTimeAsync());
    EXPECT_LE(first.accountCreated, now);
    EXPECT_GT(first.accountCreated, now - 1h);

    const LoginResult again = Login("one");
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.accountCreated, first.accountCreated);
    EXPECT_NE(Login("two").playerId, first.playerId);
    EXPECT_NE(Login("one", "TEST").playerId, first.playerId);
    EXPECT_EQ(Await(Backend().GetTitleDataAsync()), (BackendData{{"minimumClientVersion", "1.2"}}));
}

TEST_P(BackendTest, UserDataIsMergedAndANullRemovesItsKey) {
    Login();
    EXPECT_THAT(UserData(), IsEmpty());
    // The zero byte is added as a char, because a literal turned into a string would end at it.
    // Quotes, a newline and a non-ASCII letter must likewise come back unchanged, as key and as
    // value.
    const std::string odd = std::string("ü\"'); DROP TABLE user_data; --\n") + '\0' + "end";
    Await(Backend().UpdateUserDataAsync({{"kept", ""}, {"changed", "1"}, {"removed", "1"}, {odd, odd}}));
    // Removing a key that was never there is no error, and an empty value, unlike a null, keeps
    // its key.
    Await(Backend().UpdateUserDataAsync({{"changed", "2"}, {"removed", std::nullopt}, {"absent", std::nullopt}}));
    EXPECT_EQ(UserData(), (BackendData{{"kept", ""}, {"changed", "2"}, {odd, odd}}));
}

TEST_P(BackendTest, AnUpdateOverThePlayersQuotaChangesNothing) {
    Login();
    UserDataChanges full;
    for (int key = 0; key < 256; ++key) full[std::to_string(key)] = "old";
    Await(Backend().UpdateUserDataAsync(full));
    // The 256 keys above fill the quota. "0" would only be overwritten, but "one more" would be
    // the 257th, and its refusal has to undo the change to "0" as well.
    EXPECT_EQ(FailureOf(Backend().UpdateUserDataAsync({{"0", "new"}, {"one more", "new"}})), Kind::Refused);
    EXPECT_EQ(UserData().at("0"), "old");
}

TEST_P(BackendTest, ATransactionIsAppliedAtMostOnce) {
    Login();
    EXPECT_THAT(ProcessedIds(), IsEmpty());

    std::vector<Task<FunctionResult>> together;
    // All four are started before the first is awaited, so that they can overlap. One counts: 3
    // hints, and 10 - 4 = 6 GC.
    for (int copy = 0; copy < 4; ++copy) together.push_back(Transact("100", {{Hint, 3}, {"GC", -4}}));
    for (const auto& call : together) EXPECT_EQ(Await(call).error, std::nullopt);
    // The lines are summed before the balance is checked: -4 alone would take 3 hints below zero,
    // but -4 + 3 = -1 leaves 2.
    EXPECT_EQ(Await(Transact("90", {{Hint, -4}, {Hint, 3}})).error, std::nullopt);

    RestartBackend();
    Login();
    // The same transaction in other words: -1 and -3 GC make the -4 of before, so it is recognised
    // by its sums, even after a restart, and changes nothing.
    EXPECT_EQ(Await(Transact("100", {{"GC", -1}, {Hint, 3}, {"GC", -3}})).error, std::nullopt);
    EXPECT_EQ(CurrentBalances(), (Balances{{Hint, 2}, {"GC", 6}}));
    EXPECT_EQ(Await(Backend().GetInventoryAsync()).currencies, (Balances{{"GC", 6}}));
    EXPECT_EQ(ProcessedIds(), (BackendData{{Processed, "100,90"}}));

    // Another transaction that a clock set back has given a processed id counts, once, and is listed as the latest.
    for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(Await(Transact("100", {{Hint, 3}})).error, std::nullopt);
    // The first transaction with this id is still known after the second took it over, so the
    // balance stays at 2 + 3 = 5 hints and 6 GC.
    EXPECT_EQ(Await(Transact("100", {{Hint, 3}, {"GC", -4}})).error, std::nullopt);
    EXPECT_EQ(CurrentBalances(), (Balances{{Hint, 5}, {"GC", 6}}));
    EXPECT_EQ(ProcessedIds(), (BackendData{{Processed, "90,100"}}));
    EXPECT_THAT(Await(Backend().GetReadOnlyDataAsync(login.playerId, {"Other"})), IsEmpty());

    // Ids are kept per player: "100" is new to this one, who starts with 10 GC.
    Login("somebody else");
    Await(Transact("100", {{Hint, 3}}));
    EXPECT_EQ(CurrentBalances(), (Balances{{Hint, 3}, {"GC", 10}}));
}

TEST_P(BackendTest, ATransactionThatIsTurnedDownChangesNothing) {
    Login();
    for (const auto& call : {
             // Each of the first two has a good line before the bad one, which must not stay
             // applied: a balance below zero, then 10 GC plus the largest int. "3,4" would read as
             // two ids in the comma-joined list. 4294967297 is 2^32 + 1, which cut to 32 bits
             // would pass as 1.
             Transact("1", {{"A", 5}, {Hint, -1}}),
             Transact("2", {{"A", 5}, {"GC", std::numeric_limits<int>::max()}}),
             Transact("3,4", {{Hint, 1}}),
             Transact("", {{Hint, 1}}),
             UpdateInventory(R"({"Items": [{"itemId": "A", "amount": 4294967297}], "TransactionId": "5"})"),
             UpdateInventory(R"({"Items": [{"itemId": "A", "amount": 1.5}], "TransactionId": "6"})"),
             UpdateInventory("{"),
         }) {
        // These are refusals by the function, reported in its result. An unknown function, below,
        // makes the call itself throw.
        EXPECT_NE(Await(call).error, std::nullopt);
    }
    EXPECT_EQ(FailureOf(Backend().ExecuteFunctionAsync({"Other", "{}", true, login.entityToken})), Kind::Refused);
    EXPECT_EQ(CurrentBalances(), (Balances{{"GC", 10}}));
    EXPECT_THAT(ProcessedIds(), IsEmpty());
}

TEST_P(BackendTest, EveryCallNeedsThePlayersOwnTicket) {
    EXPECT_EQ(FailureOf(Backend().GetTitleDataAsync()), Kind::NotAuthorised);

    const LoginResult other = Login("other");
    Await(Backend().UpdateUserDataAsync({{"key", "private"}}));
    Login();
    std::string forged = login.entityToken;
    // Changes the last character whatever it was, so the forgery has the right length and differs
    // in one place.
    forged.back() = forged.back() == '0' ? '1' : '0';
    // Login is absent because it is the call that hands out tickets.
    for (const char* call : {"GetTime", "GetTitleData", "GetUserData", "UpdateUserData", "GetReadOnlyData",
                             "GetInventory", "ExecuteFunction"}) {
        for (const std::string& ticket : {std::string(), forged, login.playerId, std::string("' OR 1 --")}) {
            EXPECT_EQ(Post(call, "{}", ticket).status, 401) << call;
        }
    }
    // Here the ticket is good, but the data belongs to another player.
    EXPECT_EQ(FailureOf(Backend().GetUserDataAsync(other.playerId)), Kind::NotAuthorised);
    EXPECT_EQ(FailureOf(Backend().GetReadOnlyDataAsync(other.playerId, {Processed})), Kind::NotAuthorised);
    EXPECT_THAT(UserData(), IsEmpty());
}

TEST_P(BackendTest, RefusesMalformedAndOversizedBodiesAndGoesOn) {
    Login();
    // In the fifth body a good entry precedes a number where text belongs, and must not be stored.
    // "\xff" is not UTF-8. The last is well-formed but nested 30,000 deep, which could exhaust the
    // stack of a recursive reader.
    for (const std::string& body :
         {std::string(), std::string("{"), std::string("[]"), std::string("{}"),
          std::string(R"({"data": {"good": "1", "key": 1}})"), std::string("\"\xff\""),
          R"({"data": {"key": )" + std::string(30'000, '[') + std::string(30'000, ']') + "}}"}) {
        EXPECT_EQ(Post("UpdateUserData", body, login.entityToken).status, 400) << body.substr(0, 40);
        EXPECT_EQ(Post("Login", body, {}).status, 400) << body.substr(0, 40);
    }
    // The value alone is as long as the limit, so the body around it exceeds it.
    EXPECT_EQ(FailureOf(Backend().UpdateUserDataAsync({{"key", std::string(LargestBackendRequest, 'x')}})),
              Kind::Refused);
    EXPECT_THAT(UserData(), IsEmpty());
}

TEST_P(BackendTest, ATicketAndAnAnsweredWriteOutliveARestart) {
    const LoginResult first = Login();
    Await(Backend().UpdateUserDataAsync({{"key", "saved"}}));
    // A newer login must leave the first ticket valid.
    Login();
    RestartBackend();

    // Posted by hand, as GetUserDataAsync offers no way to choose the ticket.
    const auto answer = Post("GetUserData", nlohmann::json{{"playerId", first.playerId}}.dump(), first.entityToken);
    EXPECT_EQ(answer.body, R"({"data":{"key":"saved"}})");
}

TEST_P(BackendTest, AHostsDatabaseOpensInTheGameAfterTheHostWasKilled) {
    if (!host) GTEST_SKIP() << "Only a host shares its database between connections";
    Login();
    Await(Backend().UpdateUserDataAsync({{"key", "saved"}}));
    host->Stop();

    // SQLite in WAL mode keeps recent commits in "-wal" until a checkpoint, so the main file alone
    // might lack "saved". Either sidecar may be missing.
    for (const std::string sidecar : {"", "-wal", "-shm"}) {
        const Path from = Database().string() + sidecar;
        if (disk.FileExists(from)) std::filesystem::copy_file(from, data / ("backend.sqlite" + sidecar));
    }
    host.reset();
    // Default settings have the backend answered inside the process, from the copied database.
    services.emplace(Settings(), folders, clock);
    Login();
    EXPECT_EQ(UserData(), (BackendData{{"key", "saved"}}));
    // The recovered database has to take writes too, not just reads.
    Await(Backend().UpdateUserDataAsync({{"key", "changed"}}));
    EXPECT_EQ(UserData(), (BackendData{{"key", "changed"}}));
}

TEST_P(BackendTest, SecretsAreNeitherStoredNorLogged) {
    log::Capture everything(log::Level::Info);
    Login();
    Await(Transact("1", {{Hint, 1}}));
    // The body breaks off inside the id, so an error message that quoted its input would give the
    // id away.
    const std::string refusal(Post("Login", R"({"customId": "secret-device-id)", {}).body.View());

    // A host keeps its latest commits beside the database until it has put them in.
    const std::string wal = disk.Read(Database().string() + "-wal").value_or("");
    const std::string seen =
        fmt::format("{}{}{}{}", *disk.Read(Database()), wal, refusal, fmt::join(everything.Take(), ""));
    // Finding the player's id shows that the search covers the real data, without which the two
    // checks below would prove nothing.
    EXPECT_NE(seen.find(login.playerId), std::string::npos);
    EXPECT_EQ(seen.find(login.entityToken), std::string::npos);
    EXPECT_EQ(seen.find(login.request.customId), std::string::npos);
}

TEST_P(BackendTest, TellsNoConnectionFromARefusal) {
    Login();
    services->http->SetOnline(false);
    EXPECT_EQ(FailureOf(Transact("1", {{Hint, 1}})), Kind::NoConnection);
    services->http->SetOnline(true);
    // Nothing was applied, so the failed call did not reach the backend and was not sent later.
    EXPECT_THAT(ProcessedIds(), IsEmpty());
}

using BackendClientTest = LoopTest;

TEST_F(BackendClientTest, AnAnswerThatIsNotTheBackendsIsNoSuccess) {
    const auto http = std::make_shared<HttpClient>();
    BackendClient client("https://portal.quillon.invalid", http);
    // A web page, an object without the expected fields, JSON cut short, and a failing status with
    // a valid body. Even "{}" must not pass for a finished update.
    for (const HttpResponse& response : std::vector<HttpResponse>{
             {.body = "<html>"}, {.body = "{}"}, {.body = R"({"ticket": "secret)"}, {.status = 502, .body = "[]"}}) {
        // Holding `response` by reference works because each call is awaited within this round.
        http->Serve("portal.quillon.invalid", [&](const HostRequest&) { return response; });
        for (const Task<>& call : std::vector<Task<>>{client.LoginAsync({}), client.UpdateUserDataAsync({}),
                                                      client.GetUserDataAsync({}), client.ExecuteFunctionAsync({})}) {
            EXPECT_THAT([&] { Await(call); }, testing::Throws<BackendError>(testing::AllOf(
                                                  testing::Property(&BackendError::GetKind, Kind::ServerFault),
                                                  testing::Property(&BackendError::what, Not(HasSubstr("secret"))))));
        }
    }
}

}  // namespace
}  // namespace quillon
