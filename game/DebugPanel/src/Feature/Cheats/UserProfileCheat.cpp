/*
 * Registers three console actions that overwrite saved profile data with defaults. They differ in
 * how much they replace, and all end in the same step, which clears the preferences and quits.
 */
#include "game/DebugPanel/src/Feature/Cheats/UserProfileCheat.h"

namespace quillon {

void UserProfileCheat::Initialize() {
    // The console lives no longer than the services, so the entries may hold this cheat.
    console_->AddEntry(OptionEntry::MakeAction("Reset User Profile", [this] { ResetUserProfile(); }, Category, 0));
    console_->AddEntry(
        OptionEntry::MakeAction("Reset Game Progression", [this] { ResetGameProgression(); }, Category, 0));
    console_->AddEntry(OptionEntry::MakeAction(
        "Reset DailyReward Progression", [this] { ResetDailyRewardProgression(); }, Category, 0));
}

// Replaces five parts of the profile as a whole, so nothing in them survives.
void UserProfileCheat::ResetUserProfile() {
    userProfile_->SetSettingsData(SettingsData::Default());
    // The fresh data is stamped with the current time from the unbiased clock.
    userProfile_->SetGenericData(GenericData::Default(unbiasedTime_->UtcNow()));
    userProfile_->SetUserData(UserData::Default());
    userProfile_->SetGenericPuzzlesProgression(GenericPuzzlesProgression::Default());
    userProfile_->SetUpdatedUserData(UpdatedUserData::Default());
    ClearPreferencesAndQuit();
}

// Edits a copy of the generic data and writes it back, so the fields not named here keep their
// values. Settings and user data stay as they are.
void UserProfileCheat::ResetGameProgression() {
    GenericData data = userProfile_->GetGenericData();
    data.lastLobbyTutorialPassedStep = 0;
    data.dailyRewardProgression = {};
    data.dailyRewardAnalytics = {};
    userProfile_->SetGenericData(data);
    userProfile_->SetGenericPuzzlesProgression(GenericPuzzlesProgression::Default());
    ClearPreferencesAndQuit();
}

// The narrowest reset of the profile: puzzles and the lobby tutorial step are kept.
void UserProfileCheat::ResetDailyRewardProgression() {
    GenericData data = userProfile_->GetGenericData();
    data.dailyRewardProgression = {};
    data.dailyRewardAnalytics = {};
    userProfile_->SetGenericData(data);
    ClearPreferencesAndQuit();
}

void UserProfileCheat::ClearPreferencesAndQuit() {
    preferences_->DeleteAll();
    application_->Quit();
}

}  // namespace quillon
