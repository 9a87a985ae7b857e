/*
 * Loads libcurl at run time and finds its functions by name. The first call of `Get` runs the
 * constructor: the members are filled through `Open` and `Find`, then `global_init` is called, and
 * a failure on the way becomes an `HttpError`.
 */
#include "engine/net/curl/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/net/Http.h"

namespace quillon::detail {
namespace {

[[noreturn]] void Fail(const char* reason) {
    throw HttpError(HttpError::Kind::NoConnection, fmt::format("Cannot use libcurl: {}", reason));
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // If the constructor throws, the static stays unset, and the next call tries again.
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() {
    if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) Fail(easy_strerror(code));
}

void* CurlLibrary::Open() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) Fail(dlerror());
    return handle;
}

void* CurlLibrary::Find(const char* name) const {
    void* function = dlsym(handle_, name);
    if (!function) Fail(dlerror());
    return function;
}

}  // namespace quillon::detail
