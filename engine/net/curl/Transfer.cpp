/*
 * Carries out one HTTP exchange with libcurl on the calling thread and gathers the answer. `Run`
 * prepares the handle, lets `Perform` drive it until the transfer ends, and then collects status,
 * headers and body. Meanwhile libcurl hands the body to `Receive` piece by piece, which also
 * updates the two atomic counters that `Progress` reads. Another thread can end the transfer
 * through `abort_`, whose stop request wakes the poll in `Perform`. `Run` moves the answer out of
 * the members, so a `Transfer` serves for one run.
 */
#include "engine/net/curl/Transfer.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "engine/core/OperationCancelled.h"
#include "engine/core/Subscription.h"
#include "engine/net/Url.h"
#include "engine/net/curl/CurlLibrary.h"

namespace quillon::detail {
namespace {

using Kind = HttpError::Kind;

constexpr int LongestPollMilliseconds = 1000;

const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { (Curl().*Release)(handle); }
};
using Easy = std::unique_ptr<CURL, Releaser<&CurlLibrary::easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<&CurlLibrary::multi_cleanup>>;
using List = std::unique_ptr<curl_slist, Releaser<&CurlLibrary::slist_free_all>>;

HttpError ErrorOf(CURLcode code, std::string_view host) {
    if (code == CURLE_OPERATION_TIMEDOUT) return HttpError::TimedOut();
    const bool untrusted = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE;
    return {untrusted ? Kind::Untrusted : Kind::NoConnection,
            fmt::format("Cannot reach {}: {}", host, Curl().easy_strerror(code))};
}

void Require(bool succeeded) {
    if (!succeeded) throw HttpError(Kind::NoConnection, "Cannot set up a network request");
}

List ListOf(const HttpHeaders& headers) {
    // Without this, a large body waits a second for the host's consent.
    List list(Curl().slist_append(nullptr, "Expect:"));
    Require(list != nullptr);
    for (const auto& [name, value] : headers) {
        // The text is copied, so the temporary string may go. Appending to a list that has an
        // entry returns the same head, so `list` goes on owning the whole.
        Require(Curl().slist_append(list.get(), fmt::format("{}: {}", name, value).c_str()) != nullptr);
    }
    return list;
}

}  // namespace

HttpResponse Transfer::Run() {
    // The easy handle refers to this list without copying it, so the list is declared first and
    // freed last.
    const List headers = ListOf(request_.headers);
    const Easy easy(Curl().easy_init());
    Require(easy != nullptr);
    easy_ = easy.get();
    Configure(headers.get());

    const CURLcode code = Perform();
    // A refusal by `Receive` comes back as a write error, which `ErrorOf` would report as
    // `NoConnection`, so the flag is looked at before the code.
    if (tooLarge_) throw HttpError::TooLarge(request_.maxResponseBytes);
    if (code != CURLE_OK) throw ErrorOf(code, Url::Parse(request_.url).value_or(Url()).host);
    ReadHeaders();
    response_.body = std::move(body_);
    return std::move(response_);
}

void Transfer::Configure(curl_slist* headers) {
    const auto set = [this](CURLoption option, auto value) {
        Require(Curl().easy_setopt(easy_, option, value) == CURLE_OK);
    };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_HTTPHEADER, headers);
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, this);
    // Zero would mean no time-out at all.
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout / 1ms)));
    set(CURLOPT_NOSIGNAL, 1L);
    // Or an abandoned name look-up would hold up quitting.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (const auto url = Url::Parse(request_.url); url && url->IsLoopback()) set(CURLOPT_PROXY, "");

    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) {
        set(CURLOPT_CAINFO, caFile_.c_str());
        set(CURLOPT_CAPATH, nullptr);
    }

    if (request_.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    // libcurl keeps only a pointer to the body, which `request_` holds throughout. The size is
    // given apart, so a zero byte does not end the body.
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
}

// Only the multi interface can be woken from another thread.
CURLcode Transfer::Perform() {
    const Multi multi(Curl().multi_init());
    Require(multi && Curl().multi_add_handle(multi.get(), easy_) == CURLM_OK);
    // Leaving undoes these in reverse: first `wake`, whose destructor waits for a callback that is
    // running on another thread, then the handle's place in `multi`, then `multi` itself.
    // Otherwise `multi_wakeup` could reach a freed handle.
    const Subscription added([&] { Curl().multi_remove_handle(multi.get(), easy_); });
    // If the stop was requested earlier, the callback runs right here, and the loop is never
    // entered.
    const std::stop_callback wake(abort_.get_token(), [&] { Curl().multi_wakeup(multi.get()); });

    while (!abort_.stop_requested()) {
        int count = 0;
        Require(Curl().multi_perform(multi.get(), &count) == CURLM_OK);
        // The result is copied before the handle is removed, as the message does not outlive that.
        if (const CURLMsg* done = Curl().multi_info_read(multi.get(), &count)) return done->data.result;
        // A wake-up that comes between the loop's test and this call is not lost: it makes the
        // poll return at once.
        Require(Curl().multi_poll(multi.get(), nullptr, 0, LongestPollMilliseconds, nullptr) == CURLM_OK);
    }
    throw OperationCancelled();
}

void Transfer::ReadHeaders() {
    long status = 0;
    Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    try {
        for (curl_header* field = nullptr; (field = Curl().easy_nextheader(easy_, CURLH_HEADER, -1, field));) {
            // libcurl 7.88 leaves the line's end in a value that is otherwise empty.
            response_.headers.Set(field->name, std::string(field->value, std::strcspn(field->value, "\r\n")));
        }
    } catch (const std::invalid_argument&) {
        throw HttpError(Kind::NoConnection, "The answer has a malformed header");
    }
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.body_;
    // The body never grows past the bound, so the subtraction cannot wrap. With 10 bytes allowed
    // and 8 held, 2 more pass and 3 end the transfer.
    if (count > transfer.request_.maxResponseBytes - body.size()) {
        transfer.tooLarge_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);

    long status = 0;
    curl_off_t total = 0;
    Curl().easy_getinfo(transfer.easy_, CURLINFO_RESPONSE_CODE, &status);
    Curl().easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (HttpResponse{.status = static_cast<int>(status)}.IsSuccess()) {
        // An unknown length comes as -1 and is shown as 0. The total is stored first and
        // `Progress` reads it last, so whoever sees the first bytes sees their total too.
        transfer.total_ = std::max<curl_off_t>(total, 0);
        transfer.received_ = std::ssize(body);
    }
    return count;
}

}  // namespace quillon::detail
