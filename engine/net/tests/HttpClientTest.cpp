/*
 * Puts `HttpClient` through requests, redirects, bounds, cancelling and quitting. `Playground` is
 * the one handler behind two hosts: it is served in process under a host name, and `LoopbackHost`
 * relays to it from a real server on a loopback port, which `CurlClient` reaches through a socket.
 * The `EitherHostTest` cases run once against each, so both ways must behave alike. The
 * `HttpClientTest` cases cover what concerns only one of them, or the step from one to the other.
 * `Send` and `FailureOf` both wait for the request to finish.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "engine/net/curl/CurlClient.h"
#include "engine/tasks/Workers.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using Kind = HttpError::Kind;

HttpResponse RedirectTo(const std::string& location) {
    HttpResponse response{.status = 302};
    response.headers.Set("Location", location);
    return response;
}

HttpResponse Playground(const HostRequest& request) {
    const std::size_t slash = request.path.find('/', 1);
    const std::string command = request.path.substr(0, slash);
    const std::string argument = slash == std::string::npos ? "" : request.path.substr(slash + 1);
    // `std::stoul` throws when the argument is no number, which one test uses as a handler that
    // fails.
    if (command == "/bytes") return {.body = std::string(std::stoul(argument), 'x')};
    // The location is relative: "/hops/5" answers "4", which leads to "/hops/4". Five redirects
    // thus come before the plain answer of "/hops/0".
    if (command == "/hops")
        return argument == "0" ? HttpResponse() : RedirectTo(std::to_string(std::stoi(argument) - 1));
    if (command == "/to") return RedirectTo(argument);
    if (command != "/echo") return {.status = 404};
    // The body tells whether the authorization header arrived, which the redirect test relies on.
    HttpResponse response{.body = request.headers.Find("authorization").value_or("nobody") + request.body};
    response.headers.Set("X-Argument", argument);
    return response;
}

/// The playground on a loopback port. "/stall" never answers, and "/endless" never stops.
class LoopbackHost {
public:
    LoopbackHost() {
        server_.Get("/stall", [this](const auto&, auto&) {
            // A promise can be set only once, so a test may send one request to "/stall" and no
            // more.
            stalled_.set_value();
            closed_.wait();
        });
        server_.Get("/endless", [](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t sent, httplib::DataSink& sink) {
                // The flow ends after 1'000'000 bytes, a hundred times what its test allows, so
                // even a client that ignored its bound would come to an end.
                return sent < 1'000'000 && sink.write(std::string(1000, 'x').data(), 1000);
            });
        });
        // The server tries its handlers in the order they were added, so this pattern, which
        // matches everything, has to follow the two special paths. HEAD requests are handled by
        // the `Get` handlers too.
        server_.Get(".*", Relay);
        server_.Post(".*", Relay);
        // The port is bound before the thread starts, so `origin` is known, and the constructor
        // returns only once the server runs, so a test can send at once.
        origin = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackHost() {
        // A handler may still be waiting in "/stall". It has to be let go first, or the server's
        // thread could not finish and joining it would hang.
        closing_.set_value();
        server_.stop();
    }

    void WaitForStalledRequest() { stalled_.get_future().wait(); }

    std::string origin;

private:
    static void Relay(const httplib::Request& from, httplib::Response& to) {
        HostRequest request{.path = from.path, .body = from.body};
        for (const auto& [name, value] : from.headers) request.headers.Set(name, value);
        const HttpResponse response = Playground(request);
        to.status = response.status;
        to.body = response.body.View();
        for (const auto& [name, value] : response.headers) to.set_header(name, value);
    }

    httplib::Server server_;
    std::promise<void> stalled_, closing_;
    std::shared_future<void> closed_ = closing_.get_future();
    // Declared last, so that it is joined before the server and the promises that its handlers use
    // are destroyed.
    std::jthread thread_;
};

class HttpClientTest : public LoopTest {
protected:
    HttpClientTest() { http->Serve("play.quillon.invalid", Playground); }

    HttpResponse Send(HttpRequest request) { return Await(http->SendAsync(std::move(request), {})); }

    // None means that the request succeeded. An exception other than `HttpError` passes through
    // and fails the test.
    std::optional<Kind> FailureOf(const Task<>& request) {
        try {
            Await(request);
            return std::nullopt;
        } catch (const HttpError& error) {
            return error.GetKind();
        }
    }

    std::optional<Kind> FailureOf(HttpRequest request) { return FailureOf(http->SendAsync(std::move(request), {})); }

    const std::string local = "http://play.quillon.invalid";
    // Declared before `http`, so the client is gone before the server shuts down.
    LoopbackHost remote;
    std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>(std::make_shared<CurlClient>());
};

class EitherHostTest : public HttpClientTest, public testing::WithParamInterface<std::string> {
protected:
    const std::string origin = GetParam() == "InProcess" ? local : remote.origin;
};

INSTANTIATE_TEST_SUITE_P(, EitherHostTest, testing::Values("InProcess", "Socket"),
                         [](const auto& info) { return info.param; });

TEST_P(EitherHostTest, CarriesARequestAndItsAnswerOnALaterFrame) {
    // The explicit length of 2 keeps the zero byte, so the test shows that a body is carried as
    // bytes and not as a C string.
    HttpRequest request{.url = origin + "/echo/a%20b?query", .method = HttpMethod::Post, .body = {"\0\xff", 2}};
    request.headers.Set("Authorization", "me");
    const auto answer = http->SendAsync(request, {});
    EXPECT_FALSE(answer.IsDone());

    const HttpResponse response = Await(answer);
    EXPECT_EQ(response.body, "me" + request.body);
    // The handler was given the path decoded and without its query, and header names are found
    // whatever their case.
    EXPECT_EQ(response.headers.Find("x-ARGUMENT"), "a b");
}

TEST_P(EitherHostTest, HeadGivesTheLengthAndNoBody) {
    // The bound of 0 applies to the body that is received, not to the 500 bytes that the header
    // announces.
    const auto response = Send({.url = origin + "/bytes/500", .method = HttpMethod::Head, .maxResponseBytes = 0});
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(response.headers.Find("Content-Length"), "500");
}

TEST_P(EitherHostTest, AnErrorStatusIsAnAnswerButNoDownload) {
    EXPECT_EQ(Send({.url = origin + "/missing"}).status, 404);
    // `SendAsync` hands a 404 over as an answer, while `DownloadAsync`, which yields only a body,
    // has to fail.
    EXPECT_EQ(FailureOf(http->DownloadAsync(origin + "/missing")), Kind::Status);
    EXPECT_EQ(Await(http->DownloadAsync(origin + "/bytes/3")), "xxx");
}

TEST_P(EitherHostTest, ReportsProgressUpToTheWholeBody) {
    HttpProgress last;
    Send({.url = origin + "/bytes/100000", .onProgress = [&](HttpProgress progress) { last = progress; }});
    EXPECT_EQ(last, (HttpProgress{100'000, 100'000}));
}

TEST_P(EitherHostTest, HoldsToTheBounds) {
    EXPECT_EQ(FailureOf({.url = origin + "/bytes/100000", .maxResponseBytes = 100'000}), std::nullopt);
    EXPECT_EQ(FailureOf({.url = origin + "/bytes/100001", .maxResponseBytes = 100'000}), Kind::TooLarge);
    EXPECT_EQ(FailureOf({.url = origin + "/hops/5"}), std::nullopt);
    EXPECT_EQ(FailureOf({.url = origin + "/hops/6"}), Kind::TooManyRedirects);
    // The time-out covers the whole chain and does not start anew at each redirect: "/hops/5"
    // takes six exchanges, too many for three frames.
    EXPECT_EQ(FailureOf({.url = origin + "/hops/5", .timeout = 3 * Frame}), Kind::TimedOut);
    // Zero means no time at all, not time without limit.
    EXPECT_EQ(FailureOf({.url = origin + "/bytes/1", .timeout = 0s}), Kind::TimedOut);
    EXPECT_EQ(FailureOf({.url = origin + "/to/file:///etc/passwd"}), Kind::BadAddress);
    // The redirect of a POST is not followed but returned as the answer.
    EXPECT_EQ(Send({.url = origin + "/hops/1", .method = HttpMethod::Post}).status, 302);
}

TEST_P(EitherHostTest, WhileOfflineEveryRequestFails) {
    const auto underWay = http->DownloadAsync(origin + "/bytes/1");
    http->SetOnline(false);
    const auto later = http->DownloadAsync(origin + "/bytes/1");
    // Even a failure that is certain from the start does not show within the call itself.
    EXPECT_FALSE(later.IsDone());
    EXPECT_EQ(FailureOf(underWay), Kind::NoConnection);
    EXPECT_EQ(FailureOf(later), Kind::NoConnection);

    http->SetOnline(true);
    EXPECT_EQ(FailureOf({.url = origin + "/bytes/1"}), std::nullopt);
}

TEST_P(EitherHostTest, CanBeCancelled) {
    CancellationSource source;
    const auto download = http->DownloadAsync(origin + "/bytes/1", source.Token());
    source.Cancel();
    EXPECT_THROW(Await(download), OperationCancelled);
}

TEST_F(HttpClientTest, RefusesWhatItCannotReach) {
    EXPECT_EQ(FailureOf({.url = "file:///etc/passwd"}), Kind::BadAddress);
    EXPECT_EQ(FailureOf({.url = "https://nobody.quillon.invalid/"}), Kind::NoConnection);
    EXPECT_EQ(FailureOf({.url = "http://127.0.0.1:1/"}), Kind::NoConnection);
    EXPECT_THROW(HttpHeaders().Set("X", "a\r\nY: b"), std::invalid_argument);
}

TEST_F(HttpClientTest, ARedirectGivesNothingAway) {
    // Refused are a step from https down to http and, in the next line, one from a host on the
    // network to an in-process host.
    EXPECT_EQ(FailureOf({.url = "https://play.quillon.invalid/to/" + local + "/echo"}), Kind::BadAddress);
    EXPECT_EQ(FailureOf({.url = remote.origin + "/to/" + local + "/echo"}), Kind::BadAddress);

    HttpRequest request{.url = local + "/to//echo"};
    request.headers.Set("Authorization", "me");
    EXPECT_EQ(Send(request).body, "me");
    // The authorization header stays with a redirect on the same host, as above, but is dropped on
    // the way to another, so the echo finds "nobody".
    request.url = local + "/to/" + remote.origin + "/echo";
    EXPECT_EQ(Send(request).body, "nobody");
}

TEST_F(HttpClientTest, AFailingInProcessHostAnswersWithAnError) {
    EXPECT_EQ(Send({.url = local + "/bytes/many"}).status, 500);
    EXPECT_EQ(errors.Take().size(), 1);
}

TEST_F(HttpClientTest, GivesUpOnAHostThatStallsOrNeverStops) {
    EXPECT_EQ(FailureOf({.url = remote.origin + "/stall", .timeout = 50ms}), Kind::TimedOut);
    // The endless answer is chunked and announces no length, so the bound has to act while the
    // bytes come in.
    EXPECT_EQ(FailureOf({.url = remote.origin + "/endless", .maxResponseBytes = 10'000}), Kind::TooLarge);
}

// Both would hang for an hour if the worker did not stop.
TEST_F(HttpClientTest, CancellingEndsAStalledRequest) {
    CancellationSource source;
    const auto answer = http->SendAsync({.url = remote.origin + "/stall", .timeout = 1h}, source.Token());
    // Without this wait, the request might be cancelled before it reached the host, and the test
    // would not cover a worker that is blocked.
    remote.WaitForStalledRequest();
    source.Cancel();
    EXPECT_THROW(Await(answer), OperationCancelled);
}

TEST_F(HttpClientTest, QuittingEndsAStalledRequest) {
    http->SendAsync({.url = remote.origin + "/stall", .timeout = 1h}, {}).Detach();
    remote.WaitForStalledRequest();
    // Stopping the loop must stop the worker as well, though nobody awaits the detached request.
    loop.Stop();
    EXPECT_FALSE(loop.GetWorkers().IsBusy());
}

}  // namespace
}  // namespace quillon
