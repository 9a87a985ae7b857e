/*
 * Reads and writes PNGs in memory with libpng's simplified API, as RGBA with no padding between
 * rows. Both directions hand the Pixel memory straight to libpng, so a Pixel has to stay four
 * bytes in the order red, green, blue, alpha. A failed call becomes an exception with libpng's
 * message.
 */
#include "tools/content/src/pictures/RasterImage.h"

#include <png.h>

namespace quillon {
namespace {

/// A failed call has already freed what libpng held.
void Require(int succeeded, const png_image& png) {
    if (succeeded == 0) throw std::runtime_error(fmt::format("PNG: {}", png.message));
}

}  // namespace

RasterImage DecodePng(std::string_view png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_memory(&header, png.data(), png.size()), header);
    // Set after the header is read, this makes libpng convert what the file holds, such as grey or
    // indexed pixels.
    header.format = PNG_FORMAT_RGBA;
    RasterImage image{.width = static_cast<int>(header.width),
                      .height = static_cast<int>(header.height),
                      .pixels = std::vector<Pixel>(std::size_t{header.width} * header.height)};
    Require(png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr), header);
    return image;
}

std::string EncodePng(const RasterImage& image) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.width),
                     .height = static_cast<png_uint_32>(image.height),
                     .format = PNG_FORMAT_RGBA};
    // An upper bound; the write replaces it with the bytes really used, and the string is cut to
    // them.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    Require(png_image_write_to_memory(&header, png.data(), &size, 0, image.pixels.data(), 0, nullptr), header);
    png.resize(size);
    return png;
}

}  // namespace quillon
