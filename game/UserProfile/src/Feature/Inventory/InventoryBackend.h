#pragma once

#include <memory>
#include <optional>

#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/Inventory/InventoryTransaction.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

namespace ProfileConstants {
inline constexpr auto ProcessedTransactionsIds = "ProcessedTransactionsIds";
}

/// The inventory's three requests. One that fails answers nothing.
class InventoryBackend final : public TaskOwner {
public:
    enum class Outcome {
        Applied,
        Dropped,  ///< turned down, or empty and so never sent
        Unknown,  ///< no answer came
    };

    InventoryBackend(std::shared_ptr<IBackendClient> backend, std::shared_ptr<PlayFabAuthModule> playFabAuthModule)
        : backend_(std::move(backend)), playFabAuthModule_(std::move(playFabAuthModule)) {}

    Task<std::optional<PlayerInventory>> GetInventoryAsync();
    /// The ids of the transactions that the backend has applied.
    Task<std::optional<std::vector<std::string>>> LoadLastTransactionsIds();
    Task<Outcome> ExecuteUpdateInventoryFunction(std::vector<SeveralItem> items, std::string transactionId);

private:
    std::shared_ptr<IBackendClient> backend_;
    std::shared_ptr<PlayFabAuthModule> playFabAuthModule_;
};

}  // namespace quillon
