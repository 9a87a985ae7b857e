#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace quillon {

/// The settings that the backend keeps for all players.
class ITitleData {
public:
    virtual ~ITitleData() = default;

    /// Those of the keys that have a value; none when the backend did not answer.
    virtual Task<std::map<std::string, std::string>> GetTitleDataAsync(std::vector<std::string> keys) = 0;
};

}  // namespace quillon
