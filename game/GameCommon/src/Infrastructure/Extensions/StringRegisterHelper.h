#pragma once

#include <string>
#include <string_view>

namespace quillon::StringRegisterHelper {

/// "hELLO" gives "Hello", in any script, by the rules of the system's language.
std::string ToUpperCaseFirst(std::string_view text);

}  // namespace quillon::StringRegisterHelper
