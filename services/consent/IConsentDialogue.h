#pragma once

#include "services/consent/IConsentPlatform.h"

namespace quillon {

/// The first layer of a platform that has no screens of its own. The game provides it.
class IConsentDialogue {
public:
    virtual ~IConsentDialogue() = default;

    /// The services that an answer stands for, each with its template id, its name and whether it is essential.
    virtual ConsentList Services() const = 0;
    /// Shows the question, and ends when it has left the screen.
    virtual Task<ConsentInteraction> AskAsync() = 0;
};

}  // namespace quillon
