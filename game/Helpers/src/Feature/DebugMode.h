/*
 * Keeps the launch link, its parsed arguments and the preferences behind the IDebugMode interface.
 * The link and arguments are filled by the constructor and don't change afterwards, while the
 * tester mark lives in the preferences and outlasts the object.
 */
#pragma once

#include <memory>

#include "engine/shell/IApplication.h"
#include "engine/storage/crypto/EncryptedPreferences.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"

namespace quillon {

class DebugMode final : public IDebugMode {
public:
    DebugMode(const std::shared_ptr<IApplication>& application, std::shared_ptr<EncryptedPreferences> preferences);

    /// The application's identifier and "://debugTools".
    const std::string& DebugModeLinkBase() const { return linkBase_; }

    Arguments GetDebugModeArguments() override { return argumentsCache_; }
    bool SometimeWasStartedFromDebugDeeplink() override;
    void RememberUserAsTester() override;
    std::optional<std::string> GetDebugModeArgument(const std::string& key) override;

private:
    std::shared_ptr<EncryptedPreferences> preferences_;
    // Keep these three in this order: members are initialised as declared, and the arguments are
    // parsed from the two strings above them.
    std::string linkBase_;
    std::string deepLink_;
    Arguments argumentsCache_;
};

}  // namespace quillon
