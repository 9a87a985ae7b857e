#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// The rule that `file`, a path from the project's root, breaks by including `include`, which is given with its
/// quotes or angle brackets. Nothing when it breaks none.
std::optional<std::string> BrokenRule(std::string_view file, std::string_view include);

}  // namespace quillon
