#pragma once

#include <string>

namespace quillon {

struct FieldData;

/// Throws `std::invalid_argument`, naming the level, unless the field is whole, uses only the level's colours and
/// holds every one of its pieces.
void ValidateField(const FieldData& fieldData, const std::string& levelId);

}  // namespace quillon
