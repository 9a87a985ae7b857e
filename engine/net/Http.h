#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Time.h"

namespace quillon {

enum class HttpMethod { Get, Head, Post };

/// Header fields by name, whatever its case.
class HttpHeaders {
public:
    /// Throws `std::invalid_argument` for a name or value that could begin another field.
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::map<std::string, std::string> fields_;
};

struct HttpProgress {
    std::int64_t received = 0;
    std::int64_t total = 0;  ///< 0 while it is not known

    bool operator==(const HttpProgress&) const = default;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::string body;

    /// Real time for the whole exchange, redirects included. More than an hour counts as an hour.
    Seconds timeout = 60s;
    std::size_t maxResponseBytes = std::size_t{64} << 20U;

    /// Only GET and HEAD follow redirects, and never from https to http.
    int maxRedirects = 5;

    /// Called on the loop as the body arrives, at most once a frame, and never after the request has ended.
    std::function<void(HttpProgress)> onProgress;
};

/// The bytes of an answer: a string of its own, or bytes that many answers share, such as a site's file that many
/// readers take at once. A shared body copies in constant time and is never changed.
class HttpBody {
public:
    HttpBody() = default;
    // Implicit, as the string that a body used to be.
    HttpBody(std::string bytes) : bytes_(std::move(bytes)) {}
    HttpBody(const char* bytes) : bytes_(std::string(bytes)) {}
    /// Shares `bytes`, which must stay as they are for as long as anyone holds them.
    static HttpBody Shared(std::shared_ptr<const std::string> bytes);

    std::string_view View() const;
    std::size_t size() const { return View().size(); }
    bool empty() const { return View().empty(); }

    /// The bytes as a string of the caller's; moved out when they are not shared.
    std::string Take() &&;

    friend bool operator==(const HttpBody& body, std::string_view bytes) { return body.View() == bytes; }

private:
    std::variant<std::string, std::shared_ptr<const std::string>> bytes_;
};

struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    HttpBody body;

    bool IsSuccess() const { return status >= 200 && status < 300; }

    /// Throws an `HttpError` of the kind `Status`, such as "HTTP 404", for anything but a success.
    void ThrowIfFailed() const;
};

/// A request that came to nothing.
class HttpError : public std::runtime_error {
public:
    enum class Kind {
        BadAddress,    ///< not an http or https address, or a redirect to where none may lead
        NoConnection,  ///< the host is unknown or unreachable, or the connection broke
        Untrusted,     ///< the host's certificate could not be verified
        TimedOut,
        TooLarge,
        TooManyRedirects,
        Status,  ///< the host answered, but not with a success
    };

    HttpError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    static HttpError TimedOut();
    static HttpError TooLarge(std::size_t maxBytes);

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace quillon
