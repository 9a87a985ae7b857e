/*
 * Looks up cultures among ICU's locale ids and capitalizes text with ICU's case rules. Ids are
 * compared character by character in the form of the name asked for, so no copy is made until one
 * matches.
 */
#include "engine/cultures/Cultures.h"

#include <algorithm>

#include <unicode/uloc.h>
#include <unicode/unistr.h>

namespace quillon {
namespace {

Culture FromLocaleId(std::string id) {
    std::ranges::replace(id, '_', '-');
    // Without a hyphen `find` gives npos, and the whole id is the language.
    return {.name = id, .language = id.substr(0, id.find('-'))};
}

char InLowerCaseName(char ofLocaleId) {
    if (ofLocaleId == '_') return '-';
    return ofLocaleId >= 'A' && ofLocaleId <= 'Z' ? static_cast<char>(ofLocaleId - 'A' + 'a') : ofLocaleId;
}

}  // namespace

std::optional<Culture> FindCulture(std::string_view lowerCaseName) {
    // With the aliases, as "zh_CN" is listed only as another name of "zh_Hans_CN".
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUEnumerationPointer ids(uloc_openAvailableByType(ULOC_AVAILABLE_WITH_LEGACY_ALIASES, &status));
    while (const char* id = uenum_next(ids.getAlias(), nullptr, &status)) {
        // Only the comparison is in lower case: "zh-cn" finds "zh_CN" and gives the name "zh-CN".
        if (std::ranges::equal(std::string_view(id), lowerCaseName, {}, InLowerCaseName)) return FromLocaleId(id);
    }
    return std::nullopt;
}

std::string Capitalized(std::string_view text) {
    const auto whole = icu::UnicodeString::fromUTF8(text);
    // Moves by a whole code point, so a surrogate pair is not split. Empty text stays at 0.
    const int restStart = whole.moveIndex32(0, 1);
    icu::UnicodeString first(whole, 0, restStart);
    icu::UnicodeString rest(whole, restStart);
    std::string result;
    return first.toUpper().append(rest.toLower()).toUTF8String(result);
}

}  // namespace quillon
