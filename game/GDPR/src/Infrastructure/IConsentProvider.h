#pragma once

namespace quillon {

/// Collects the consents from the moment it is made, and hands them to `IConsentService`.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
};

}  // namespace quillon
