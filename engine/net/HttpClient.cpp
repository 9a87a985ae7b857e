/*
 * Sends a request as a chain of single exchanges, one more for each redirect followed, under one
 * deadline. Each goes to the remote client or, a frame later, to an in-process handler, and the
 * online flag is checked after the wait.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

using Kind = HttpError::Kind;

constexpr Seconds LongestTimeout = 1h;

std::optional<std::string> RedirectOf(const HttpResponse& response) {
    constexpr std::array Statuses{301, 302, 303, 307, 308};
    if (std::ranges::find(Statuses, response.status) == Statuses.end()) return std::nullopt;
    return response.headers.Find("Location");
}

/// A redirect keeps a secure request secure, and gives no outside host a way to the hosts inside the game.
Url Follow(const Url& from, std::string_view location) {
    const auto to = from.Resolve(location);
    // The rules bind one way: http may lead to https, and an in-process host to an outside one.
    if (!to || (from.secure && !to->secure) || (to->IsInProcess() && !from.IsInProcess())) {
        throw HttpError(Kind::BadAddress, fmt::format("{} redirects to an address that is not allowed", from.host));
    }
    return *to;
}

}  // namespace

void HttpClient::Serve(const std::string& host, HttpHandler handler) {
    if (!Url{.host = host}.IsInProcess()) throw std::invalid_argument(host + " does not lie under quillon.invalid");
    hosts_[host] = std::move(handler);
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    const FrameLoop& loop = FrameLoop::Current();
    request.timeout = std::min(LongestTimeout, request.timeout);
    const Seconds deadline = loop.Now(TimeMode::Unscaled) + request.timeout;

    auto url = Url::Parse(request.url);
    if (!url || request.timeout <= 0s) {
        // Even these failures come on a later frame, as IHttpClient promises.
        co_await NextFrame(token);
        if (url) throw HttpError::TimedOut();
        throw HttpError(Kind::BadAddress, fmt::format("\"{}\" is not an http or https address", request.url));
    }

    for (int redirects = 0;; ++redirects) {
        HttpResponse response = co_await ExchangeAsync(*url, request, token);
        const auto location = RedirectOf(response);
        if (!location || request.method == HttpMethod::Post) co_return response;

        // With a limit of 5, five redirects are followed and the sixth throws.
        if (redirects >= request.maxRedirects) {
            throw HttpError(Kind::TooManyRedirects, fmt::format("More than {} redirects", request.maxRedirects));
        }
        // The next exchange gets only what is left: 15 s when 45 of 60 are spent.
        request.timeout = deadline - loop.Now(TimeMode::Unscaled);
        if (request.timeout <= 0s) throw HttpError::TimedOut();

        Url next = Follow(*url, *location);
        // The origins are compared as text, so an added ":443" counts as a change. Once removed,
        // the header stays off for later hops too.
        if (next.Origin() != url->Origin()) request.headers.Remove("Authorization");
        url = std::move(next);
    }
}

Task<HttpResponse> HttpClient::ExchangeAsync(Url url, HttpRequest request, CancellationToken token) {
    // Without a remote, outside hosts fall through and fail in the lookup, as Serve admits no such
    // name.
    if (online_ && remote_ && !url.IsInProcess()) {
        request.url = url.ToString();
        HttpResponse response = co_await remote_->SendAsync(std::move(request), token);
        RequireOnline();
        co_return response;
    }
    co_await NextFrame(token);
    RequireOnline();
    co_return AnswerInProcess(url, request);
}

HttpResponse HttpClient::AnswerInProcess(const Url& url, const HttpRequest& request) const {
    const auto host = hosts_.find(url.host);
    if (host == hosts_.end()) throw HttpError(Kind::NoConnection, "Cannot reach " + url.host);

    // The 500 stands unless the handler returns an answer.
    HttpResponse response{.status = 500};
    log::Guard(
        [&] { response = host->second({request.method, PercentDecode(url.Path()), request.headers, request.body}); });
    // Set while the body is still there, so that HEAD reports the size GET would send. The emptied
    // body then passes the size check below.
    response.headers.Set("Content-Length", std::to_string(response.body.size()));
    if (request.method == HttpMethod::Head) response.body = {};

    if (response.body.size() > request.maxResponseBytes) throw HttpError::TooLarge(request.maxResponseBytes);
    if (request.onProgress && response.IsSuccess() && !response.body.empty()) {
        request.onProgress({.received = std::ssize(response.body), .total = std::ssize(response.body)});
    }
    return response;
}

void HttpClient::RequireOnline() const {
    if (!online_) throw HttpError(Kind::NoConnection, "The network is down");
}

}  // namespace quillon
