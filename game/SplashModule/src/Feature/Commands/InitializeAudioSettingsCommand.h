/*
 * Carries the player's music and sound switches from the profile to the audio manager, so the
 * profile must hold its settings before this runs.
 */
#pragma once

#include <memory>

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

class InitializeAudioSettingsCommand final : public ICommand {
public:
    InitializeAudioSettingsCommand(std::shared_ptr<IAudioManager> audioManager,
                                   std::shared_ptr<IUserProfile> userProfile)
        : audioManager_(std::move(audioManager)), userProfile_(std::move(userProfile)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        // One copy serves both calls, so music and effects follow the same state of the profile.
        const SettingsData settings = userProfile_->GetSettingsData();
        audioManager_->SetMusicOn(settings.isMusicOn);
        audioManager_->SetSoundSfxOn(settings.isSoundsOn);
        co_return;
    }

private:
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IUserProfile> userProfile_;
};

}  // namespace quillon
