#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

/// Grants boosters as rewards, and reports where they came from. A grant answers false when it was refused: the
/// player then has not got it. A reward named by a grant id is given once, however often it is asked for: it answers
/// true again, and reports nothing the second time.
class IBoosterHandlerService {
public:
    virtual ~IBoosterHandlerService() = default;

    virtual Task<bool> GiveHintsAsync(int amount, std::string source, std::string grant) = 0;
    virtual Task<bool> GiveBoosterAsync(std::string boosterId, int amount, std::string source) = 0;
    virtual Task<BoosterInfo> GetBoosterAsync(std::string boosterId) = 0;
};

}  // namespace quillon
