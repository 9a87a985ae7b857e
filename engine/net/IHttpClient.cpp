/*
 * Builds a plain download on SendAsync: a GET with the default bounds, whose answer must be a
 * success before its body is taken.
 */
#include "engine/net/IHttpClient.h"

namespace quillon {
namespace {

Task<std::string> BodyOf(Task<HttpResponse> answer) {
    HttpResponse response = co_await answer;
    response.ThrowIfFailed();
    co_return std::move(response.body).Take();
}

}  // namespace

Task<std::string> IHttpClient::DownloadAsync(std::string url, CancellationToken token) {
    return BodyOf(SendAsync({.url = std::move(url)}, std::move(token)));
}

}  // namespace quillon
