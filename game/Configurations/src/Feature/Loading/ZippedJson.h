#pragma once

#include <memory>
#include <string>

#include "engine/net/IHttpClient.h"

namespace quillon {

/// The text of `url`.gz, which may have been unpacked on the way, or failing that of `url`.json.
Task<std::string> LoadZippedJsonContent(std::shared_ptr<IHttpClient> http, std::string url, CancellationToken token);

}  // namespace quillon
