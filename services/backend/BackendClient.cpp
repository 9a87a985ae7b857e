/*
 * Turns each backend call into one JSON POST and its answer into a typed result, all through
 * `CallAsync`. A login must come first, as it stores the ticket that most other calls send.
 * Failures that `CallAsync` recognizes leave as `BackendError`, whose kind tells a lost connection
 * from a refusal or a malformed answer.
 */
#include "services/backend/BackendClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/Url.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

using Json = nlohmann::json;
using Kind = BackendError::Kind;

constexpr Seconds CallTimeout = 30s;

// Must not throw, as it runs while an error is being built. Text that is no JSON, or no object,
// finds no "error" member, so an HTML page sent with status 502 gives "The backend answered HTTP
// 502".
std::string ReasonOf(const HttpResponse& response) {
    const Json answer = Json::parse(response.body.View(), nullptr, false);
    const auto reason = answer.find("error");
    if (reason != answer.end() && reason->is_string()) return reason->get<std::string>();
    return fmt::format("The backend answered HTTP {}", response.status);
}

BackendData ReadData(const Json& answer) {
    return answer.at("data").get<BackendData>();
}

LoginResult ReadLogin(const Json& answer) {
    return {.playerId = answer.at("playerId").get<std::string>(),
            .newlyCreated = answer.at("newlyCreated").get<bool>(),
            .accountCreated = TimeFromWire(answer.at("accountCreated")),
            .entityToken = answer.at("ticket").get<std::string>()};
}

// A function that failed is a result and not an exception, since the call itself went through.
// Null means success, while a missing member throws and counts as malformed.
FunctionResult ReadFunctionResult(const Json& answer) {
    const Json& error = answer.at("functionError");
    if (error.is_null()) return {};
    return {.error = error.get<std::string>()};
}

}  // namespace

// Name, arguments and ticket are taken by value, as the coroutine needs them after the caller has
// returned. The ticket is thus the one held when the call was made, even if a login replaces it
// meanwhile.
template <class T>
Task<T> BackendClient::CallAsync(std::string name, Json arguments, std::string ticket, T (*read)(const Json&)) {
    HttpRequest request{.url = fmt::format("{}{}{}", address_, BackendPath, name),
                        .method = HttpMethod::Post,
                        .body = ToWire(arguments),
                        .timeout = CallTimeout};
    request.headers.Set("Content-Type", "application/json");
    if (!ticket.empty()) request.headers.Set("Authorization", std::string(BearerPrefix) + PercentEncode(ticket));

    HttpResponse response;
    try {
        response = co_await http_->SendAsync(std::move(request), {});
    } catch (const HttpError& error) {
        throw BackendError(Kind::NoConnection, error.what());
    }
    if (!response.IsSuccess()) throw BackendError(BackendErrorKindOf(response.status), ReasonOf(response));

    try {
        // `read` runs inside the `try`, so a missing or mistyped member counts as malformed just
        // as broken JSON does.
        co_return read(Json::parse(response.body.View()));
    } catch (const std::exception&) {
        // The parser's own message would quote the answer, which may hold a ticket.
        throw BackendError(Kind::ServerFault, fmt::format("The backend's answer to {} is malformed", name));
    }
}

Task<LoginResult> BackendClient::LoginAsync(LoginRequest request) {
    const Json arguments{
        {"titleId", request.titleId}, {"customId", request.customId}, {"createAccount", request.createAccount}};
    LoginResult result = co_await CallAsync("Login", arguments, {}, ReadLogin);
    // Reached only when the login succeeded; a failed one throws above and leaves the former
    // ticket in place.
    ticket_ = result.entityToken;
    result.request = std::move(request);
    co_return result;
}

Task<UtcTime> BackendClient::GetServerTimeAsync() {
    // The type is spelled out because it can't be deduced from a lambda, which must also capture
    // nothing to become a function pointer.
    return CallAsync<UtcTime>("GetTime", Json::object(), ticket_,
                              [](const Json& answer) { return TimeFromWire(answer.at("time")); });
}

Task<BackendData> BackendClient::GetTitleDataAsync() {
    return CallAsync("GetTitleData", Json::object(), ticket_, ReadData);
}

Task<BackendData> BackendClient::GetUserDataAsync(std::string playerId) {
    return CallAsync("GetUserData", {{"playerId", playerId}}, ticket_, ReadData);
}

// The count is demanded but not handed on: a 200 with the body "{}" lacks "keysWritten" and so
// ends as `ServerFault`.
Task<> BackendClient::UpdateUserDataAsync(UserDataChanges changes) {
    // The caller deletes its own copy next, so a stranger's "200 OK" must not pass for the backend's word.
    return CallAsync<int>("UpdateUserData", {{"data", ChangesToWire(changes)}}, ticket_,
                          [](const Json& answer) { return IntFromWire(answer.at("keysWritten")); });
}

Task<BackendData> BackendClient::GetReadOnlyDataAsync(std::string playerId, std::vector<std::string> keys) {
    return CallAsync("GetReadOnlyData", {{"playerId", playerId}, {"keys", keys}}, ticket_, ReadData);
}

Task<PlayerInventory> BackendClient::GetInventoryAsync() {
    return CallAsync("GetInventory", Json::object(), ticket_, InventoryFromWire);
}

// Sends the token carried by the call itself and not the stored `ticket_`.
Task<FunctionResult> BackendClient::ExecuteFunctionAsync(FunctionCall call) {
    return CallAsync("ExecuteFunction",
                     {{"name", call.name}, {"parameter", call.parameter}, {"recordAsEvent", call.recordAsEvent}},
                     call.entityToken, ReadFunctionResult);
}

}  // namespace quillon
