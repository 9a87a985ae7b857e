/*
 * Keeps header fields under lower-case names, hides from readers whether a body owns or shares its
 * bytes, and words the errors of a failed request.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/net/Ascii.h"

namespace quillon {

void HttpHeaders::Set(std::string_view name, std::string value) {
    const auto breaksName = [](unsigned char c) { return c <= ' ' || c > '~' || c == ':'; };
    const auto breaksValue = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    if (name.empty() || std::ranges::any_of(name, breaksName) || std::ranges::any_of(value, breaksValue)) {
        throw std::invalid_argument("A header's name or value holds a character that it may not");
    }
    // Any spelling of a name leads to one key, so a second Set replaces the first value: "ETag"
    // and "etag" are one field.
    fields_[detail::LowerAscii(name)] = std::move(value);
}

void HttpHeaders::Remove(std::string_view name) {
    fields_.erase(detail::LowerAscii(name));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = fields_.find(detail::LowerAscii(name));
    if (field == fields_.end()) return std::nullopt;
    return field->second;
}

HttpBody HttpBody::Shared(std::shared_ptr<const std::string> bytes) {
    HttpBody body;
    // A null pointer leaves the empty string in place, since View dereferences a shared pointer
    // unchecked.
    if (bytes) body.bytes_ = std::move(bytes);
    return body;
}

std::string_view HttpBody::View() const {
    if (const auto* shared = std::get_if<std::shared_ptr<const std::string>>(&bytes_)) return **shared;
    return std::get<std::string>(bytes_);
}

std::string HttpBody::Take() && {
    // Shared bytes are const and may have other holders, so they are copied; only a string of the
    // body's own is moved out.
    if (auto* own = std::get_if<std::string>(&bytes_)) return std::move(*own);
    return std::string(View());
}

void HttpResponse::ThrowIfFailed() const {
    if (!IsSuccess()) throw HttpError(HttpError::Kind::Status, fmt::format("HTTP {}", status));
}

HttpError HttpError::TimedOut() {
    return {Kind::TimedOut, "The request timed out"};
}

HttpError HttpError::TooLarge(std::size_t maxBytes) {
    return {Kind::TooLarge, fmt::format("The answer is larger than {} bytes", maxBytes)};
}

}  // namespace quillon
