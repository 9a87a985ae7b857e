#pragma once

#include <optional>
#include <string>

#include "engine/core/formats/NumberFormats.h"
#include "game/Tarnwell.Core/src/Infrastructure/Numbers/BigNumber.h"

namespace quillon::BigNumberFormatProvider {

/// The number in that format, from ten thousand on in thousands, millions and so on with their suffix. Nothing is "0".
std::string Format(NumberFormat format, std::optional<BigNumber> bigNumber);

/// The suffix of a power of ten. After "zz" comes the exponent itself, "e2043".
std::string GetStringRepresentationByPow(int pow);

}  // namespace quillon::BigNumberFormatProvider
