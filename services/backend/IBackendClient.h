#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendTypes.h"

namespace quillon {

/// The player's account on the backend. Every call ends on a later frame and fails only with `BackendError`.
/// All but `LoginAsync` are made with the ticket of the last sign-in. A write is on disk before it is answered.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual Task<LoginResult> LoginAsync(LoginRequest request) = 0;

    virtual Task<UtcTime> GetServerTimeAsync() = 0;
    virtual Task<BackendData> GetTitleDataAsync() = 0;

    virtual Task<BackendData> GetUserDataAsync(std::string playerId) = 0;

    /// Makes all the changes or none. A player's data is always private.
    virtual Task<> UpdateUserDataAsync(UserDataChanges changes) = 0;

    /// What only the backend writes, for those of the keys that have a value. "ProcessedTransactionsIds" holds
    /// the ids of the latest applied transactions, joined by ",".
    virtual Task<BackendData> GetReadOnlyDataAsync(std::string playerId, std::vector<std::string> keys) = 0;

    virtual Task<PlayerInventory> GetInventoryAsync() = 0;

    /// The one function is "UpdateInventory", with `{"Items": [{"itemId", "amount"}], "TransactionId"}`. It
    /// applies all the lines or none, each id at most once, and lets no balance fall below zero.
    virtual Task<FunctionResult> ExecuteFunctionAsync(FunctionCall call) = 0;
};

}  // namespace quillon
