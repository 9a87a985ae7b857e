#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace quillon {

/// How one colour's pieces spread over the tray.
struct TableConfig {
    static constexpr int MaxGroupCount = 8;

    int groupCount = 0;
    /// The pieces beyond the first group.
    int recentCount = 0;
    /// Rows.
    int constraintCount = 0;

    static constexpr TableConfig Create(int shapesCount) {
        const int groupCount = std::min(shapesCount, MaxGroupCount);
        return {groupCount, shapesCount - groupCount, groupCount <= 3 ? 1 : 2};
    }

    std::string ToString() const {
        return fmt::format("GroupCount: {}, RecentCount: {}, ConstraintCount: {}", groupCount, recentCount,
                           constraintCount);
    }
};

}  // namespace quillon
