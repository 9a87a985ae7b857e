#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

/// The same bytes always pack to the same bytes.
std::string GzipPack(std::string_view bytes);

/// Throws `std::runtime_error` for data that is not gzip, is damaged or cut short, or unpacks to more than
/// `maxBytes`.
std::string GzipUnpack(std::string_view packed, std::size_t maxBytes = std::size_t{256} << 20U);

}  // namespace quillon
