#pragma once

#include <memory>

#include "services/product/IProductAnalyticsService.h"
#include "services/records/Records.h"

namespace quillon {

/// Writes every call to records/product.jsonl, less the key and a receipt.
class LocalProductAnalytics final : public IProductAnalyticsService {
public:
    explicit LocalProductAnalytics(std::shared_ptr<Records> records) : records_(std::move(records)) {}

    void Init(const std::string& key) override;
    void EndSession() override;
    void SetLogging(bool enabled) override { logging_ = enabled; }
    void TrackSessionEvents(bool enabled) override { tracksSessions_ = enabled; }

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const RecordValue& value) override;
    void SetUserPropertyOnce(const std::string& name, const RecordValue& value) override;
    void AddUserProperty(const std::string& name, const RecordValue& amount) override;

    void LogEvent(const std::string& name, const RecordFields& properties) override;
    void LogRevenue(const Revenue& revenue) override;

private:
    void Write(std::string_view call, std::string_view name = {}, const RecordFields& data = {});

    std::shared_ptr<Records> records_;
    bool logging_ = false;
    bool tracksSessions_ = false;
};

}  // namespace quillon
