/*
 * Declares the HTTP side of `IBackendClient`. The calls share one private template, which takes
 * the call's name, its JSON arguments, a ticket and a plain function that turns the answer into
 * the result type. The ticket is a parameter there, so a sign-in can go through the same path
 * before there is one.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/IHttpClient.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

class BackendClient final : public IBackendClient, public TaskOwner {
public:
    /// `address` has no "/" at its end.
    BackendClient(std::string address, std::shared_ptr<IHttpClient> http)
        : address_(std::move(address)), http_(std::move(http)) {}

    Task<LoginResult> LoginAsync(LoginRequest request) override;
    Task<UtcTime> GetServerTimeAsync() override;
    Task<BackendData> GetTitleDataAsync() override;
    Task<BackendData> GetUserDataAsync(std::string playerId) override;
    Task<> UpdateUserDataAsync(UserDataChanges changes) override;
    Task<BackendData> GetReadOnlyDataAsync(std::string playerId, std::vector<std::string> keys) override;
    Task<PlayerInventory> GetInventoryAsync() override;
    Task<FunctionResult> ExecuteFunctionAsync(FunctionCall call) override;

private:
    /// Makes a call and gives what `read` makes of the answer.
    template <class T>
    Task<T> CallAsync(std::string name, nlohmann::json arguments, std::string ticket, T (*read)(const nlohmann::json&));

    // Call paths begin with a slash of their own, `/api/`, so one at the end here would give
    // `//api/`, which the server refuses.
    std::string address_;
    std::shared_ptr<IHttpClient> http_;
    // Empty until a sign-in has given one; the server answers 401 to other calls without a valid
    // ticket.
    std::string ticket_;
};

}  // namespace quillon
