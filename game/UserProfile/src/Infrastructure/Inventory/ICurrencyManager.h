#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace quillon {

/// Virtual currencies. A grant or a spend answers the balance after it, which is the old one when it was refused.
class ICurrencyManager {
public:
    virtual ~ICurrencyManager() = default;

    virtual Task<> SyncLocalInventoryWithCloudAsync() = 0;
    virtual Task<int> GetCurrencyAsync(std::string currencyId) = 0;
    virtual Task<int> GiveCurrencyAsync(std::string currencyId, int amount) = 0;
    virtual Task<int> SpendCurrencyAsync(std::string currencyId, int amount) = 0;
};

}  // namespace quillon
