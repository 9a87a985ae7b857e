/*
 * Compares a given version with the application's, part by part from the left, until one part
 * differs. The result is that of the given version against the application's.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyVersionModel.h"

#include <algorithm>

#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"
#include "engine/shell/IApplication.h"

namespace quillon {

void LobbyVersionModel::SetEqualSymbolsCount(std::string& origin, std::string& target) {
    const auto length = std::max(origin.size(), target.size());
    origin.resize(length, '0');
    target.resize(length, '0');
}

std::strong_ordering LobbyVersionModel::Compare(std::string_view version) const {
    const std::string ownVersion = application_->Version();
    auto given = Split(version, '.');
    auto own = Split(ownVersion, '.');
    const auto count = std::max(given.size(), own.size());
    // Missing parts become empty and are then padded with zeros, so "1.2" equals "1.2.0".
    given.resize(count);
    own.resize(count);

    for (std::size_t i = 0; i < count; ++i) {
        std::string givenPart(given[i]);
        std::string ownPart(own[i]);
        // For "1.2" against "1.10", the second parts become 20 and 10.
        SetEqualSymbolsCount(givenPart, ownPart);
        // A part that cannot be parsed counts as 0.
        const auto order = ParseWrittenInt(givenPart).value_or(0) <=> ParseWrittenInt(ownPart).value_or(0);
        if (order != 0) return order;
    }
    return std::strong_ordering::equal;
}

}  // namespace quillon
