/*
 * Answers one HTTP request at a time per borrowed store. `Handle` passes the request to `Answer`,
 * which signs the player in or finds who holds the ticket, then dispatches by name to the store.
 * Steps further down report failure by throwing, and `Handle` alone turns that into a status and
 * an error text. The player whose data is touched comes from the ticket, not from the arguments.
 */
#include "services/backend/server/BackendServer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/formats/DateFormats.h"
#include "services/backend/Protocol.h"
#include "services/backend/server/UpdateInventory.h"

namespace quillon {
namespace {

using Json = nlohmann::json;
using Kind = BackendError::Kind;

/// For every call but the one that carries a player's data.
constexpr std::size_t LargestPlainRequest = std::size_t{64} * 1024;

// `no-store` keeps caches from holding on to answers, which can carry a ticket or a player's data.
HttpResponse Reply(int status, const Json& body) {
    HttpResponse response{.status = status, .body = ToWire(body)};
    response.headers.Set("Content-Type", "application/json");
    response.headers.Set("Cache-Control", "no-store");
    return response;
}

Json ArgumentsOf(const HostRequest& request, std::size_t maxBytes) {
    // Checked before parsing, so an oversized body costs no parse. Text that is not JSON makes
    // `parse` throw, which `Handle` answers with 400.
    if (request.body.size() > maxBytes) throw BackendError(Kind::Refused, "The request is too large");
    Json arguments = Json::parse(request.body);
    if (!arguments.is_object()) throw BackendError(Kind::Refused, "The request is not a JSON object");
    return arguments;
}

std::string CheckedName(std::string name, std::string_view what) {
    // The length is counted in bytes, not characters: 100 characters of three bytes each make 300
    // and are refused.
    if (!IsBackendName(name)) {
        throw BackendError(Kind::Refused, fmt::format("{} must have 1 to {} bytes", what, LongestBackendName));
    }
    return name;
}

void RequireOwnData(const std::string& player, const Json& arguments) {
    // A missing `playerId` throws a JSON exception and so gives 400, while a different one gives
    // 401.
    if (arguments.at("playerId").get<std::string>() != player) {
        throw BackendError(Kind::NotAuthorised, "That is another player's data");
    }
}

}  // namespace

HttpResponse BackendServer::Handle(const HostRequest& request) {
    try {
        return Reply(200, Answer(request));
    } catch (const BackendError& error) {
        // This text reaches the client, so a `BackendError` thrown anywhere below must not quote a
        // ticket or a custom id.
        return Reply(StatusOf(error.GetKind()), {{"error", error.what()}});
    } catch (const Json::exception&) {
        // The parser's own message would quote the request, which may hold a custom id.
        return Reply(StatusOf(Kind::Refused), {{"error", "The request is malformed"}});
    } catch (const std::exception& error) {
        // This handler must stay last, as the two above catch types derived from `std::exception`.
        // The real reason goes to the log only, and the client gets a fixed text.
        log::Error("The backend could not use {}: {}", stores_.File().string(), error.what());
        return Reply(StatusOf(Kind::ServerFault), {{"error", "The backend could not use its database"}});
    }
}

Json BackendServer::Answer(const HostRequest& request) {
    if (request.method != HttpMethod::Post || !request.path.starts_with(BackendPath)) {
        throw BackendError(Kind::Refused, "That is no call of the backend");
    }
    // `/api/Login` leaves `Login`.
    const std::string name = request.path.substr(BackendPath.size());
    // Lent only while the call needs it: the answer is written out after it has gone back.
    const auto store = stores_.Borrow();
    // The one call answered without a ticket, so it has to come before `Authenticate`.
    if (name == "Login") return Login(*store, ArgumentsOf(request, LargestPlainRequest));

    // Done before the body is parsed, so a caller without a ticket gets 401 whatever it sent, even
    // for a name that does not exist.
    const std::string player = Authenticate(*store, request);
    // 8 MiB for a player's data, 64 KiB for the rest.
    const std::size_t maxBytes = name == "UpdateUserData" ? LargestBackendRequest : LargestPlainRequest;
    return Call(*store, name, player, ArgumentsOf(request, maxBytes));
}

Json BackendServer::Login(BackendStore& store, const Json& arguments) {
    // All three fields must be there: the default of `createAccount` does not apply to a request
    // that leaves it out.
    const LoginRequest request{.titleId = CheckedName(arguments.at("titleId").get<std::string>(), "A title id"),
                               .customId = CheckedName(arguments.at("customId").get<std::string>(), "A custom id"),
                               .createAccount = arguments.at("createAccount").get<bool>()};
    const auto login = store.Login(request, clock_->UtcNow());
    // Empty only when the account is unknown and the request did not ask for a new one.
    if (!login) throw BackendError(Kind::NotAuthorised, "There is no such account");
    return {{"playerId", login->playerId},
            {"newlyCreated", login->newlyCreated},
            {"accountCreated", FormatIso8601(login->accountCreated)},
            {"ticket", login->entityToken}};
}

std::string BackendServer::Authenticate(BackendStore& store, const HostRequest& request) {
    const std::string credentials = request.headers.Find("Authorization").value_or("");
    if (!credentials.starts_with(BearerPrefix)) throw BackendError(Kind::NotAuthorised, "Not signed in");
    // The text after `Bearer ` is the whole ticket, so a further space would count as part of it
    // and match nothing.
    const auto player = store.FindPlayer(credentials.substr(BearerPrefix.size()));
    if (!player) throw BackendError(Kind::NotAuthorised, "The session ticket is not valid");
    return *player;
}

Json BackendServer::Call(BackendStore& store, std::string_view name, const std::string& player, const Json& arguments) {
    if (name == "GetTime") return {{"time", FormatIso8601(clock_->UtcNow())}};
    if (name == "GetTitleData") return {{"data", title_.data}};
    // Needs no `RequireOwnData`, as it reads no player id from the arguments; the same goes for
    // `ExecuteFunction`.
    if (name == "GetInventory") return InventoryToWire(store.Inventory(player, title_.currencies));
    if (name == "ExecuteFunction") return ExecuteFunction(store, player, arguments);
    if (name == "GetUserData") {
        RequireOwnData(player, arguments);
        return {{"data", store.UserData(player)}};
    }
    if (name == "UpdateUserData") {
        const UserDataChanges changes = ChangesFromWire(arguments.at("data"));
        // All keys are checked before the first write, so one bad key refuses the whole update.
        for (const auto& [key, value] : changes) CheckedName(key, "A key");
        store.UpdateUserData(player, changes);
        return {{"keysWritten", changes.size()}};
    }
    if (name == "GetReadOnlyData") {
        RequireOwnData(player, arguments);
        // Being a set, it ignores keys named twice. A key that has no value is left out of the
        // answer and is no error.
        const auto keys = arguments.at("keys").get<std::set<std::string>>();
        BackendData data = store.ReadOnlyData(player);
        std::erase_if(data, [&](const auto& entry) { return !keys.contains(entry.first); });
        return {{"data", data}};
    }
    throw BackendError(Kind::Refused, "That is no call of the backend");
}

Json BackendServer::ExecuteFunction(BackendStore& store, const std::string& player, const Json& arguments) {
    const auto name = arguments.at("name").get<std::string>();
    const auto parameter = arguments.at("parameter").get<std::string>();
    // Every argument is read before the transaction starts, so a malformed call takes no write
    // lock.
    const bool recordAsEvent = arguments.at("recordAsEvent").get<bool>();
    if (name != "UpdateInventory") throw BackendError(Kind::Refused, "There is no such function");

    FunctionResult result;
    // The change and its event are committed together or not at all. The check for an already
    // processed transaction runs in here too, so two copies sent at once cannot both be applied. A
    // call that is turned down returns normally, so its event is still kept.
    store.Transact([&] {
        result = UpdateInventory(store, title_, player, parameter);
        if (recordAsEvent) store.RecordEvent(player, clock_->UtcNow(), name, parameter, result);
    });
    // A function that turned the call down is still answered with 200, with its reason here; null
    // means success.
    return {{"functionError", result.error ? Json(*result.error) : Json()}};
}

}  // namespace quillon
