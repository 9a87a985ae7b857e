#pragma once

#include <memory>

#include "services/attribution/IAttributionService.h"
#include "services/records/Records.h"

namespace quillon {

/// Writes every call to records/attribution.jsonl.
class LocalAttribution final : public IAttributionService {
public:
    explicit LocalAttribution(std::shared_ptr<Records> records) : records_(std::move(records)) {}

    void SetCustomerUserId(const std::string& userId) override { records_->Write(Service, "setUserId", userId); }
    void SendEvent(const std::string& name, const RecordFields& parameters) override {
        records_->Write(Service, "event", name, parameters);
    }

private:
    static constexpr auto Service = "attribution";

    std::shared_ptr<Records> records_;
};

}  // namespace quillon
