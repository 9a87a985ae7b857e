#include "engine/net/curl/CurlClient.h"

#include <memory>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/curl/CurlLibrary.h"
#include "engine/net/curl/Transfer.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

Task<HttpResponse> Exchange(HttpRequest request, std::filesystem::path caFile, CancellationToken token) {
    token.ThrowIfCancelled();
    // The callback and whatever it holds stay on the loop's thread.
    const auto onProgress = std::exchange(request.onProgress, nullptr);
    const auto transfer = std::make_shared<detail::Transfer>(std::move(request), std::move(caFile));

    const Subscription cancellation = token.Register([transfer] { transfer->Abort(); });
    const Task<HttpResponse> answer = RunOnWorker([transfer](const std::stop_token& quit) {
        const std::stop_callback onQuit(quit, [&] { transfer->Abort(); });
        return transfer->Run();
    });

    for (HttpProgress reported; onProgress && !answer.IsDone();) {
        co_await NextFrame(token);
        if (const HttpProgress progress = transfer->Progress(); progress != reported) onProgress(reported = progress);
    }
    HttpResponse response = co_await answer;
    token.ThrowIfCancelled();
    co_return response;
}

constexpr long LongestCheckMilliseconds = 5000;

struct Socket {
    explicit Socket(int number) : number(number) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (number >= 0) ::close(number);
    }
    int number;
};

/// Answers the port, or 0 when there can be none.
int Listen(const Socket& socket) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (socket.number < 0 || ::bind(socket.number, any, size) != 0 || ::listen(socket.number, 1) != 0 ||
        ::getsockname(socket.number, any, &size) != 0) {
        return 0;
    }
    return ntohs(address.sin_port);
}

/// Hangs up on whoever has connected, so that a handshake ends at its first message.
int HangUp(void* listener, curl_off_t /*total*/, curl_off_t /*now*/, curl_off_t /*upTotal*/, curl_off_t /*upNow*/) {
    const Socket connection(::accept4(static_cast<const Socket*>(listener)->number, nullptr, nullptr, SOCK_CLOEXEC));
    return 0;
}

}  // namespace

// libcurl reads the authorities only as it starts a handshake, and before it sends anything: to a port of our own,
// which hangs up at once, so that nothing waits for an answer.
bool CurlClient::AcceptsCaFile(const std::filesystem::path& caFile) {
    const auto& curl = detail::CurlLibrary::Get();
    const Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int port = Listen(listener);
    const std::unique_ptr<CURL, decltype(curl.easy_cleanup)> easy(curl.easy_init(), curl.easy_cleanup);
    if (port == 0 || !easy) return true;

    const std::string url = fmt::format("https://127.0.0.1:{}/", port);
    const auto set = [&](CURLoption option, auto value) {
        return curl.easy_setopt(easy.get(), option, value) == CURLE_OK;
    };
    const bool configured = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROXY, "") && set(CURLOPT_NOSIGNAL, 1L) &&
                            set(CURLOPT_TIMEOUT_MS, LongestCheckMilliseconds) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
                            set(CURLOPT_CAINFO, caFile.c_str()) && set(CURLOPT_CAPATH, nullptr) &&
                            set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, &HangUp) &&
                            set(CURLOPT_XFERINFODATA, &listener);
    return !configured || curl.easy_perform(easy.get()) != CURLE_SSL_CACERT_BADFILE;
}

Task<HttpResponse> CurlClient::SendAsync(HttpRequest request, CancellationToken token) {
    return Exchange(std::move(request), caFile_, std::move(token));
}

}  // namespace quillon
