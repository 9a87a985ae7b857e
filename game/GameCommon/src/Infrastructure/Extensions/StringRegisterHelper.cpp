/*
 * Leaves the casing rules to `Capitalized`, so this function adds none of its own.
 */
#include "game/GameCommon/src/Infrastructure/Extensions/StringRegisterHelper.h"

#include "engine/cultures/Cultures.h"

namespace quillon::StringRegisterHelper {

std::string ToUpperCaseFirst(std::string_view text) {
    return Capitalized(text);
}

}  // namespace quillon::StringRegisterHelper
