#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace quillon {

/// The player's consent to one service.
struct ConsentRecord {
    std::string templateId;
    /// True when granted.
    bool status = false;
    std::string dataProcessor;
    std::string version;
    /// The service is granted without being asked about.
    bool isEssential = false;
    std::string type;
    /// Every answer that is remembered, the latest last.
    std::vector<bool> history;
};

using ConsentList = std::vector<ConsentRecord>;

struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    ConsentList consents;
};

enum class ConsentInteraction { AcceptAll = 0, DenyAll = 1, Granular = 2, NoInteraction = 3 };

struct ConsentResponse {
    ConsentInteraction interaction = ConsentInteraction::NoInteraction;
    ConsentList consents;
};

/// Asks the player for consent, and remembers the answer.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual bool IsDebugMode() const = 0;
    virtual void SetDebugMode(bool debug) = 0;

    /// Ends on a later frame. May fail, and may then be called again.
    virtual Task<ConsentReadyStatus> InitializeAsync() = 0;
    /// Ends when the player has dismissed the dialogue.
    virtual Task<ConsentResponse> ShowFirstLayerAsync() = 0;
};

}  // namespace quillon
