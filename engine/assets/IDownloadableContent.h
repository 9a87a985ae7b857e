#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/assets/Asset.h"

namespace quillon {

/// Assets that are fetched from the content site and cached on the device.
class IDownloadableContent {
public:
    virtual ~IDownloadableContent() = default;

    /// Fails when the key is unknown or the download fails.
    virtual Task<Asset> LoadAsync(std::type_index type, std::string key) = 0;
    /// The bytes that a load of this key would still have to fetch.
    virtual Task<std::int64_t> GetDownloadSizeAsync(std::string key) = 0;
    virtual void Release(const Asset& asset) = 0;
};

}  // namespace quillon
