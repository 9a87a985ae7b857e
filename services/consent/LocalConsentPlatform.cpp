/*
 * Keeps one stored answer and derives each service's consent record from it on demand. Both public
 * calls build their list through `Consents`, which reads the preference afresh.
 */
#include "services/consent/LocalConsentPlatform.h"

#include "engine/tasks/Waits.h"

namespace quillon {

Task<ConsentReadyStatus> LocalConsentPlatform::InitializeAsync() {
    co_await NextFrame();
    co_return ConsentReadyStatus{.shouldCollectConsent = !StoredAnswer().has_value(), .consents = Consents()};
}

Task<ConsentResponse> LocalConsentPlatform::ShowFirstLayerAsync() {
    const ConsentInteraction interaction = co_await dialogue_->AskAsync();
    if (interaction != ConsentInteraction::NoInteraction) {
        // `Granular` is stored as a refusal too, since one answer covers all services.
        preferences_->SetString(AnswerKey, interaction == ConsentInteraction::AcceptAll ? Accepted : Declined);
    }
    co_return ConsentResponse{.interaction = interaction, .consents = Consents()};
}

std::optional<bool> LocalConsentPlatform::StoredAnswer() const {
    // Any other text counts as unanswered.
    const std::string answer = preferences_->GetString(AnswerKey);
    if (answer != Accepted && answer != Declined) return std::nullopt;
    return answer == Accepted;
}

ConsentList LocalConsentPlatform::Consents() const {
    const auto answer = StoredAnswer();
    ConsentList consents = dialogue_->Services();
    for (ConsentRecord& record : consents) {
        // With "declined" stored, an essential service stays granted and "implicit", while another
        // gets false, "explicit" and the history {false}. With nothing stored, that other one is
        // false and "implicit".
        const bool answered = answer.has_value() && !record.isEssential;
        record.status = answered ? *answer : record.isEssential;
        record.version = "1";
        record.type = answered ? "explicit" : "implicit";
        if (answered) record.history = {*answer};
    }
    return consents;
}

}  // namespace quillon
