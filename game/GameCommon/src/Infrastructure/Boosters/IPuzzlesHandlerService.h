#pragma once

#include <string>
#include <vector>

namespace quillon {

class IPuzzlesHandlerService {
public:
    virtual ~IPuzzlesHandlerService() = default;

    /// Call it before the puzzles join the catalogue: it adds them to the total itself.
    virtual void SendNewPuzzlesReceivedAnalytics(const std::vector<std::string>& puzzleNames,
                                                 const std::string& source) = 0;
};

}  // namespace quillon
