/*
 * Sends the inventory's requests and turns a BackendError into an answer that the caller can act
 * on: an empty optional or Outcome::Unknown. An update carries its transaction id, and the
 * processed ids can be loaded separately, so an update whose answer was lost can be looked up
 * there.
 */
#include "game/UserProfile/src/Feature/Inventory/InventoryBackend.h"

#include "engine/core/Log.h"
#include "engine/core/formats/Split.h"
#include "engine/json/Json.h"

namespace quillon {
namespace {

// The member names become the JSON keys, so renaming one changes what the backend's function
// receives.
struct UpdateInventoryRequest {
    std::vector<SeveralItem> Items;
    std::string TransactionId;
};
BOOST_DESCRIBE_STRUCT(UpdateInventoryRequest, (), (Items, TransactionId))

void HandleError(const BackendError& error, const std::string& context = {}) {
    log::Error("Error while working with inventory: {}{}{}", error.what(), context.empty() ? "" : "\nContext:\n",
               context);
}

// From "17,x9,203" come 17 and 203: a bad part is dropped without spoiling the rest.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    for (const std::string_view id : Split(text, ',')) {
        // An id names a file to delete, so nothing but digits may pass.
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) ids.emplace_back(id);
    }
    return ids;
}

}  // namespace

Task<std::optional<PlayerInventory>> InventoryBackend::GetInventoryAsync() {
    try {
        co_return co_await backend_->GetInventoryAsync();
    } catch (const BackendError&) {
        // No answer is not the same as an empty inventory, so the two stay distinct.
        co_return std::nullopt;
    }
}

Task<std::optional<std::vector<std::string>>> InventoryBackend::LoadLastTransactionsIds() {
    try {
        BackendData data = co_await backend_->GetReadOnlyDataAsync(playFabAuthModule_->UserId().value_or(""),
                                                                   {ProfileConstants::ProcessedTransactionsIds});
        // An empty text gives an empty list, meaning that no ids are recorded, while nullopt means
        // that the request failed.
        co_return SplitIds(data[ProfileConstants::ProcessedTransactionsIds]);
    } catch (const BackendError& error) {
        HandleError(error);
        co_return std::nullopt;
    }
}

Task<InventoryBackend::Outcome> InventoryBackend::ExecuteUpdateInventoryFunction(std::vector<SeveralItem> items,
                                                                                 std::string transactionId) {
    if (items.empty()) co_return Outcome::Dropped;
    try {
        // The items are copied into the request because the error path still logs them; the id is
        // not needed again and is moved.
        const FunctionResult result = co_await backend_->ExecuteFunctionAsync(
            {.name = "UpdateInventory",
             .parameter = ToJson(UpdateInventoryRequest{.Items = items, .TransactionId = std::move(transactionId)}),
             .recordAsEvent = true,
             .entityToken = playFabAuthModule_->RequireLogin().entityToken});
        // An error within the result is the function's own answer, so the update counts as turned
        // down.
        if (!result.error) co_return Outcome::Applied;
        log::Error("Error while purchasing items.\nError: {0}", *result.error);
        co_return Outcome::Dropped;
    } catch (const BackendError& error) {
        HandleError(error, "items: " + ToJson(items));
        // The backend may have applied the update before the answer was lost, so this must not be
        // treated as a refusal.
        co_return Outcome::Unknown;
    }
}

}  // namespace quillon
