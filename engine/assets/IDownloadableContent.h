#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/assets/ContentOperation.h"

namespace quillon {

/// Content cannot be had. The message names the key or the address.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file did not arrive from the site, or not as the catalogue describes it.
class DownloadError : public ContentError {
public:
    using ContentError::ContentError;
};

/// Assets that are fetched from the content site and cached on the device. Wherever a key is asked for, the asset's
/// guid will do. Every failure is a `ContentError`, and whatever failed may be tried again.
class IDownloadableContent {
public:
    using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

    virtual ~IDownloadableContent() = default;

    /// Of a `Sprite`, whose pixels can be read, or of a `Template`. It ends on a later frame, and the asset then
    /// stays in memory until each load of it has been matched by a `Release`.
    virtual ContentOperation StartLoad(std::type_index type, std::string key) = 0;
    Task<Asset> LoadAsync(std::type_index type, std::string key) { return StartLoad(type, std::move(key)).task; }
    /// Copies of the asset stay usable.
    virtual void Release(const Asset& asset) = 0;

    /// Brings everything of that key or label onto the device, and loads nothing.
    virtual ContentOperation StartDownload(std::string keyOrLabel) = 0;
    /// The bytes that would still have to be fetched.
    virtual Task<std::int64_t> GetDownloadSizeAsync(std::string keyOrLabel) = 0;
    /// The address of the asset's file; empty for one that needs none.
    virtual Task<std::string> GetLocationAsync(std::string key) = 0;

    /// Hears of each failure before the operation's waiters do. There is one handler at a time.
    virtual void SetExceptionHandler(ExceptionHandler handler) = 0;
};

}  // namespace quillon
