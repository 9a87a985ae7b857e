#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/text/IFontFace.h"

namespace quillon {

/// Opens a TrueType file; it needs no window. Throws, naming the file, when that is no font.
std::unique_ptr<IFontFace> OpenSdlFontFace(const std::filesystem::path& file);

}  // namespace quillon
