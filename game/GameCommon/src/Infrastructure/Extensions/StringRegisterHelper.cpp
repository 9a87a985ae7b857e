#include "game/GameCommon/src/Infrastructure/Extensions/StringRegisterHelper.h"

#include <unicode/unistr.h>

namespace quillon::StringRegisterHelper {

std::string ToUpperCaseFirst(std::string_view text) {
    const auto whole = icu::UnicodeString::fromUTF8(text);
    const int restStart = whole.moveIndex32(0, 1);
    icu::UnicodeString first(whole, 0, restStart);
    icu::UnicodeString rest(whole, restStart);
    std::string result;
    return first.toUpper().append(rest.toLower()).toUTF8String(result);
}

}  // namespace quillon::StringRegisterHelper
