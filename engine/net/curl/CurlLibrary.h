#pragma once

#include <curl/curl.h>

namespace quillon::detail {

/// libcurl's functions. It is loaded by the first request that leaves the process, and not linked: with the thirty
/// libraries that it brings, it would add much to every launch, and most runs never need it.
class CurlLibrary {
    // First, as the functions below are found through it.
    void* handle_ = Open();

public:
    /// Throws `HttpError` when it cannot be loaded. Usable from any thread.
    static const CurlLibrary& Get();

#define QUILLON_CURL_FUNCTION(name) \
    decltype (&curl_##name)(name) = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))

    QUILLON_CURL_FUNCTION(global_init);
    QUILLON_CURL_FUNCTION(easy_init);
    QUILLON_CURL_FUNCTION(easy_cleanup);
    QUILLON_CURL_FUNCTION(easy_setopt);
    QUILLON_CURL_FUNCTION(easy_perform);
    QUILLON_CURL_FUNCTION(easy_getinfo);
    QUILLON_CURL_FUNCTION(easy_nextheader);
    QUILLON_CURL_FUNCTION(easy_strerror);
    QUILLON_CURL_FUNCTION(multi_init);
    QUILLON_CURL_FUNCTION(multi_cleanup);
    QUILLON_CURL_FUNCTION(multi_add_handle);
    QUILLON_CURL_FUNCTION(multi_remove_handle);
    QUILLON_CURL_FUNCTION(multi_perform);
    QUILLON_CURL_FUNCTION(multi_poll);
    QUILLON_CURL_FUNCTION(multi_wakeup);
    QUILLON_CURL_FUNCTION(multi_info_read);
    QUILLON_CURL_FUNCTION(slist_append);
    QUILLON_CURL_FUNCTION(slist_free_all);

#undef QUILLON_CURL_FUNCTION

private:
    CurlLibrary();

    static void* Open();
    void* Find(const char* name) const;
};

}  // namespace quillon::detail
