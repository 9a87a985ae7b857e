#pragma once

#include <memory>
#include <optional>

#include "engine/storage/IPreferences.h"
#include "services/consent/IConsentDialogue.h"

namespace quillon {

/// Asks one question for all services that are not essential, and keeps the answer among the preferences.
class LocalConsentPlatform final : public IConsentPlatform, public TaskOwner {
public:
    /// The preference, and its two values.
    static constexpr auto AnswerKey = "ConsentAnswer";
    static constexpr auto Accepted = "accepted";
    static constexpr auto Declined = "declined";

    LocalConsentPlatform(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IConsentDialogue> dialogue)
        : preferences_(std::move(preferences)), dialogue_(std::move(dialogue)) {}

    bool IsDebugMode() const override { return debugMode_; }
    void SetDebugMode(bool debug) override { debugMode_ = debug; }

    Task<ConsentReadyStatus> InitializeAsync() override;
    /// A dismissal with no interaction is no answer, so the next launch asks again.
    Task<ConsentResponse> ShowFirstLayerAsync() override;

private:
    std::optional<bool> StoredAnswer() const;
    ConsentList Consents() const;

    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IConsentDialogue> dialogue_;
    bool debugMode_ = false;
};

}  // namespace quillon
