#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace quillon {

struct BoosterInfo {
    std::string ID;
    int Count = 0;  ///< the changes that wait on the device included

    bool operator==(const BoosterInfo&) const = default;
};

/// A booster as it stands after a grant.
struct BoosterGrant : BoosterInfo {
    bool accepted = false;
    /// Accepted, as a grant of that id had been made already.
    bool givenBefore = false;
};

/// Boosters are inventory items, and their remaining uses are their count.
class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;

    Task<> InitializeAsync() { return SyncLocalInventoryWithCloudAsync(); }
    /// Spends a positive number of uses. False when nothing was spent.
    virtual Task<bool> UseBoosterAsync(std::string boosterID, int amount) = 0;
    virtual Task<BoosterInfo> GetBoosterAsync(std::string boosterId) = 0;
    virtual Task<BoosterGrant> GiveBoosterAsync(std::string boosterId, int count) = 0;
    /// Grants a reward once: `grant` names what it pays for (see `IInventory::MakeGrantTransaction`).
    virtual Task<BoosterGrant> GiveBoosterAsync(std::string boosterId, int count, std::string grant) = 0;
    virtual Task<> SyncLocalInventoryWithCloudAsync() = 0;
};

}  // namespace quillon
