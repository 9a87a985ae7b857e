/*
 * Picks the remote load path for downloadable content at initialisation, from an optional debug
 * argument. A missing or unknown value falls back to production.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/inject/Lifecycle.h"
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"

namespace quillon {

/// Lets a debug link choose the edition of the downloadable content: "dlc_profile=dev" or "dlc_profile=preprod".
class DlcProfileManager final : public IInitializable {
public:
    DlcProfileManager(std::shared_ptr<IDebugMode> debugMode, std::shared_ptr<RemoteLoadPathProvider> loadPath)
        : debugMode_(std::move(debugMode)), loadPath_(std::move(loadPath)) {}

    void Initialize() override {
        loadPath_->SetRemoteLoadPath(GetRelevantProfile(debugMode_->GetDebugModeArgument(ProfileArgument)));
    }

private:
    static constexpr auto ProfileArgument = "dlc_profile";

    static Profiles GetRelevantProfile(const std::optional<std::string>& marker) {
        // Comparing an empty optional with text gives false, so a missing argument passes by both
        // tests. The match is exact: "Dev" is not "dev".
        if (marker == "dev") return Profiles::Dev;
        if (marker == "preprod") return Profiles::PreProd;
        // Only a value that was given but not recognised is logged: "staging" leaves an entry, a
        // missing argument none.
        if (marker) {
            LogIgnoredArgument(ProfileArgument, *marker, "\"dev\" or \"preprod\"", "production is used instead");
        }
        return Profiles::Prod;
    }

    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<RemoteLoadPathProvider> loadPath_;
};

}  // namespace quillon
