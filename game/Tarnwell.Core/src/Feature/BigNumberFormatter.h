/*
 * Declares a stateless formatter whose two rounding variants end in the same Format, so one layout
 * serves them all.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/Numbers/IBigNumberFormatter.h"

namespace quillon {

class BigNumberFormatter final : public IBigNumberFormatter {
public:
    std::string Format(BigNumber bigNumber) const override;
    std::string FormatToLower(BigNumber bigNumber) const override;
    std::string FormatToBigger(BigNumber bigNumber) const override;
};

}  // namespace quillon
