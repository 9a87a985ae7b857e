#pragma once

#include <filesystem>

#include "engine/net/HttpHandler.h"

namespace quillon {

/// Serves the plain files below a folder. It lists no folder, shows nothing whose name begins with a dot, and
/// follows no link.
HttpHandler StaticSite(std::filesystem::path root);

}  // namespace quillon
