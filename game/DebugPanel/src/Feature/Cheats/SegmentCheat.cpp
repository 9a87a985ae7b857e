/*
 * Lets a tester pick a configuration segment and reload the configurations for it. The console
 * edits a local selector, and the action then writes the choice to the profile, drops the loaded
 * configurations and loads them again.
 */
#include "game/DebugPanel/src/Feature/Cheats/SegmentCheat.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

void SegmentCheat::Initialize() {
    const auto names = configurationsManager_->SegmentNames();
    const auto current = std::ranges::find(names, userProfile_->GetUserData().segmentName.value_or(""));
    // A profile without a segment, or with one that is not in the list, selects index 0. With
    // names A, B, C and B stored, the index is 1.
    segmentSelector_ = OptionSelector(names, current == names.end() ? 0 : static_cast<int>(current - names.begin()));

    console_->AddEntry(OptionEntry::MakeValue(
        "Current Segment", [this] { return segmentSelector_; },
        [this](OptionSelector selector) { segmentSelector_ = std::move(selector); }, Category, 0));
    console_->AddEntry(
        OptionEntry::MakeAction("Select Segment", [this] { SelectSegmentAsync().Detach(); }, Category, 0));
}

Task<> SegmentCheat::SelectSegmentAsync() {
    // Copied before the load, since the selector may change while the load is pending.
    const std::string name = segmentSelector_.SelectedText();
    UserData userData = userProfile_->GetUserData();
    userData.segmentName = name;
    // Must come before the load, which reads the segment name back from the profile.
    userProfile_->SetUserData(userData);

    // A second selection cancels the first, whose token then ends it before the log line.
    if (loading_) loading_->Cancel();
    configurationsManager_->Reset();
    loading_ = CancellationSource();
    const CancellationToken token = loading_->Token();
    // Not as a new player: for one, the manager draws a segment anew, and the chosen one may not be it.
    co_await configurationsManager_->LoadCollections(userProfile_->GetUserData().segmentName.value_or(""), "", "",
                                                     false, token);
    if (token.IsCancelled()) co_return;
    log::Info("Configs for segment {} have been loaded", name);
}

}  // namespace quillon
