#pragma once

#include <string>

#include "services/records/RecordValue.h"

namespace quillon {

/// Tells which campaign brought the player, and hears what became of them. Calls are accepted at any time.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const RecordFields& parameters) = 0;
};

}  // namespace quillon
