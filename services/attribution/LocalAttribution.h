/*
 * Declares an attribution service that needs no network: calls become records, and the only answer
 * it gives is the conversion data sent after `Start`. The receiver must be set through
 * `Initialize` before that answer is due, or nobody hears it.
 */
#pragma once

#include <memory>

#include "engine/storage/Settings.h"
#include "services/attribution/IAttributionService.h"
#include "services/records/Records.h"

namespace quillon {

/// Writes every call to records/attribution.jsonl. Its installs are organic, and so have no media source, unless the
/// setting "local.mediaSource" names one.
class LocalAttribution final : public IAttributionService, public TaskOwner {
public:
    LocalAttribution(std::shared_ptr<Records> records, const std::shared_ptr<Settings>& settings);

    void SetIsDebug(bool isDebug) override { isDebug_ = isDebug; }
    void Initialize(const std::string& devKey, const std::string& appId,
                    Handle<IConversionDataReceiver> receiver) override;
    void Start() override;

    void SetCustomerUserId(const std::string& userId) override;
    void SendEvent(const std::string& name, const RecordFields& parameters) override;
    void Log(const std::string& tag, const std::string& text) override;

    void StartAdRevenue() override;
    void SetAdRevenueDebug(bool isDebug) override { adRevenueDebug_ = isDebug; }
    void LogAdRevenue(const AdRevenueReport& report) override;

    std::optional<CallbackData> ParseCallbackData(const std::string& data) const override;

private:
    // Reads `receiver_` only after its wait, so an `Initialize` that comes right after `Start`
    // still counts.
    Task<> DeliverConversionDataAsync();

    std::shared_ptr<Records> records_;
    std::string mediaSource_;
    Handle<IConversionDataReceiver> receiver_;
    bool isDebug_ = false;
    // Changes nothing but the "debug" field of each ad-revenue record.
    bool adRevenueDebug_ = false;
};

}  // namespace quillon
