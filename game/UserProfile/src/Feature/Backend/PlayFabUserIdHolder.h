/*
 * Passes on the user id of the PlayFab auth module through the IPlayFabUserIdHolder interface; it
 * keeps no copy, so each call asks the module, which must not be null.
 */
#pragma once

#include <memory>

#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IPlayFabUserIdHolder.h"

namespace quillon {

class PlayFabUserIdHolder final : public IPlayFabUserIdHolder {
public:
    explicit PlayFabUserIdHolder(std::shared_ptr<PlayFabAuthModule> playFabAuthModule)
        : playFabAuthModule_(std::move(playFabAuthModule)) {}

    std::optional<std::string> UserId() const override { return playFabAuthModule_->UserId(); }

private:
    std::shared_ptr<PlayFabAuthModule> playFabAuthModule_;
};

}  // namespace quillon
