/*
 * Decodes PNG and JPEG pictures and encodes PNG, adding no state of its own.
 */
#pragma once

#include "engine/render/IImageCodec.h"

namespace quillon {

class SdlImageCodec final : public IImageCodec {
public:
    SdlImageCodec();

    Bitmap Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace quillon
