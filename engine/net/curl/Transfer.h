#pragma once

#include <atomic>
#include <filesystem>
#include <stop_token>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace quillon::detail {

/// One request and its answer, through libcurl.
class Transfer {
public:
    Transfer(HttpRequest request, std::filesystem::path caFile)
        : request_(std::move(request)), caFile_(std::move(caFile)) {}

    /// Blocks until the answer is whole. Throws `HttpError`, or `OperationCancelled` promptly after `Abort`.
    HttpResponse Run();

    // These two may be called from any thread.
    void Abort() { abort_.request_stop(); }
    HttpProgress Progress() const { return {received_, total_}; }

private:
    void Configure(curl_slist* headers);
    CURLcode Perform();
    void ReadHeaders();
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    HttpRequest request_;
    std::filesystem::path caFile_;
    CURL* easy_ = nullptr;  ///< only inside `Run`
    HttpResponse response_;
    std::string body_;  ///< what has come of the answer's body
    bool tooLarge_ = false;
    std::stop_source abort_;
    std::atomic<std::int64_t> received_ = 0, total_ = 0;
};

}  // namespace quillon::detail
