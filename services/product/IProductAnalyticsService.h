#pragma once

#include <string>

#include "services/records/RecordValue.h"

namespace quillon {

struct Revenue {
    std::string productId;
    int quantity = 1;
    double price = 0;
    std::string receipt;
    std::string receiptSignature;
    std::string revenueType;
    RecordFields extraData;
};

/// Named events, and properties of the player. Calls are accepted before `Init` too.
class IProductAnalyticsService {
public:
    virtual ~IProductAnalyticsService() = default;

    virtual void Init(const std::string& key) = 0;
    virtual void EndSession() = 0;
    virtual void SetLogging(bool enabled) = 0;
    /// Makes `Init` and `EndSession` send an event each.
    virtual void TrackSessionEvents(bool enabled) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const RecordValue& value) = 0;
    virtual void SetUserPropertyOnce(const std::string& name, const RecordValue& value) = 0;
    virtual void AddUserProperty(const std::string& name, const RecordValue& amount) = 0;

    virtual void LogEvent(const std::string& name, const RecordFields& properties) = 0;
    virtual void LogRevenue(const Revenue& revenue) = 0;
};

}  // namespace quillon
