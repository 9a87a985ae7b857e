#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace quillon {

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the bytes of picture files into pixels and back. Usable from any thread; failures are `ImageError`s.
class IImageCodec {
public:
    virtual ~IImageCodec() = default;

    /// Reads PNG or JPEG.
    virtual Bitmap Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace quillon
