/*
 * Turns PNG and JPEG bytes into bitmaps, and bitmaps into PNG bytes, by way of 32-bit RGBA
 * surfaces. Both directions copy row by row through RowOf, which turns the picture over, since a
 * Bitmap counts its rows from the bottom. Failures are thrown as ImageError, and smart pointers
 * free the surfaces and the stream on the way out.
 */
#include "engine/shell/sdl/SdlImageCodec.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace quillon {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw ImageError(fmt::format("The picture is damaged or too large: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// A surface's rows run from the top; `y` counts from the bottom.
void* RowOf(const Surface& surface, int y) {
    // Rows may be padded, so the step is the pitch and not the width. In a surface 10 rows high, y
    // = 0 lies 9 pitches down.
    return static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

Surface Load(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Each check puts the stream back where it was, so the next check and the loader start at the
    // first byte.
    if (stream && IMG_isPNG(stream.get())) return Own(IMG_LoadPNG_RW(stream.get()));
    if (stream && IMG_isJPG(stream.get())) return Own(IMG_LoadJPG_RW(stream.get()));
    throw ImageError("The picture is neither PNG nor JPEG");
}

}  // namespace

SdlImageCodec::SdlImageCodec() {
    // The decoders would start by themselves, but not safely on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Bitmap SdlImageCodec::Decode(std::string_view bytes) const {
    Surface surface = Load(bytes);
    // Palette, grey and RGB pictures are laid out differently. RGBA32 means the bytes R, G, B, A
    // in memory on any machine, which the plain copy below relies on.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(bitmap.Row(y).data(), RowOf(surface, y), bitmap.Row(y).size_bytes());
    }
    return bitmap;
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.Pixels().empty()) throw ImageError("An empty picture cannot be written");
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(RowOf(surface, y), bitmap.Row(y).data(), bitmap.Row(y).size_bytes());
    }

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the sink, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw ImageError(fmt::format("Cannot write the picture: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace quillon
