/*
 * Compares the application's version with limits from the title data and opens an update popup
 * when it is too old. A version below the minimum gets the forced popup and the answer false; one
 * below the recommended version gets the optional popup and still passes.
 */
#include "game/GameCommon/src/Feature/StartUp/ProjectVersionHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

constexpr auto MinimumVersionKey = "minimumClientVersion";
constexpr auto RecommendedVersionKey = "recommendedClientVersion";
constexpr auto LinkKey = "clientUpgradeUrl";

// "1.10.2" gives 1, 10, 2. A part that does not parse counts as 0.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const auto& part : Split(version, '.')) parts.push_back(ParseWrittenInt(part).value_or(0));
    return parts;
}

}  // namespace

bool ProjectVersionHelper::AppVersionLessThen(std::string_view version) const {
    // An unset limit asks for nothing, so every version meets it.
    if (version.empty()) return false;
    auto ours = VersionParts(application_->Version());
    auto theirs = VersionParts(version);
    const std::size_t length = std::max(ours.size(), theirs.size());
    // Padding with zeros makes 1.2 equal to 1.2.0; otherwise the shorter list would compare as
    // less.
    ours.resize(length);
    theirs.resize(length);
    // Compares part by part as numbers: 1.9.5 is less than 1.10.0 because 9 is less than 10,
    // though as text it would come later.
    return ours < theirs;
}

Task<bool> ProjectVersionHelper::CheckValidAppVersion() {
    auto data = co_await titleData_->GetTitleDataAsync({MinimumVersionKey, RecommendedVersionKey, LinkKey});
    // Both popups need the link, so without it neither limit is checked and the version passes.
    if (data[LinkKey].empty()) {
        log::Warning("Title data {} is not set", LinkKey);
        co_return true;
    }

    NavigateOptions options{.parameters = {{NavigationParams::GoToUrlKey, data[LinkKey]}},
                            .popupLayer = PopupLayer::Top};
    // The minimum comes first, so a version below both limits gets only the forced popup.
    if (AppVersionLessThen(data[MinimumVersionKey])) {
        navigation_->Navigate(NavigationRoutes::ForceUpdatePopup, options).Detach();
        co_return false;
    }
    if (AppVersionLessThen(data[RecommendedVersionKey])) {
        // Start-up goes on behind this popup, so it has to survive the scene loads that follow.
        options.dontDestroyOnSceneLoad = true;
        navigation_->Navigate(NavigationRoutes::UpdatePopup, options).Detach();
    }
    co_return true;
}

}  // namespace quillon
