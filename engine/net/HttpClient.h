#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpHandler.h"
#include "engine/net/IHttpClient.h"
#include "engine/net/Url.h"

namespace quillon {

/// Answers the hosts under `quillon.invalid` inside the process, hands any other to `remote`, and holds both
/// kinds to the request's bounds.
class HttpClient final : public IHttpClient, public TaskOwner {
public:
    /// `remote` makes single exchanges and follows no redirects. Without one, no other host can be reached.
    explicit HttpClient(std::shared_ptr<IHttpClient> remote = nullptr) : remote_(std::move(remote)) {}

    /// Adds or replaces an in-process host, such as "time.quillon.invalid".
    void Serve(const std::string& host, HttpHandler handler);

    /// While offline every request fails, in-process ones too, and so do those under way.
    void SetOnline(bool online) { online_ = online; }

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token) override;

private:
    Task<HttpResponse> ExchangeAsync(Url url, HttpRequest request, CancellationToken token);
    HttpResponse AnswerInProcess(const Url& url, const HttpRequest& request) const;
    void RequireOnline() const;

    std::shared_ptr<IHttpClient> remote_;
    std::map<std::string, HttpHandler> hosts_;
    bool online_ = true;
};

}  // namespace quillon
