/*
 * Fetches the backend's title data on first demand, keeps it, and answers each call with the
 * entries whose keys were asked for.
 */
#include "game/UserProfile/src/Feature/Backend/TitleData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

Task<BackendData> TitleData::GetTitleDataAsync(std::vector<std::string> keys) {
    // Calls made during a fetch wait for that one. After a failure titleData_ is still empty, so
    // the next call fetches again.
    if (!titleData_ && fetch_.IsDone()) fetch_ = FetchAsync();
    co_await fetch_;

    BackendData answer = titleData_.value_or(BackendData());
    std::erase_if(answer, [&](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
    co_return answer;
}

Task<> TitleData::FetchAsync() {
    try {
        titleData_ = co_await backend_->GetTitleDataAsync();
    } catch (const BackendError& error) {
        log::Error("Error when trying to get title data. Retrying...\nError message:\n{}", error.what());
    }
}

}  // namespace quillon
