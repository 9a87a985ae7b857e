#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/net/IHttpClient.h"

namespace quillon {

/// The site answered "not found" to both names of a file. Unlike a lost connection or a host in trouble, asking
/// again will not change that.
class MissingFileError : public std::runtime_error {
public:
    MissingFileError(std::string url, const std::string& message) : std::runtime_error(message), url(std::move(url)) {}

    /// The file's address without its extension.
    std::string url;
};

/// The text of `url`.gz, which may have been unpacked on the way, or failing that of `url`.json. Fails with
/// `MissingFileError` when the site has neither.
Task<std::string> LoadZippedJsonContent(std::shared_ptr<IHttpClient> http, std::string url, CancellationToken token);

}  // namespace quillon
