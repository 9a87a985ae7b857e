#include <csignal>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include "engine/net/Gzip.h"
#include "engine/net/curl/CurlClient.h"
#include "services/backend/Protocol.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// A client that sends the start of a request and then nothing more, as one that sends a byte a second seems for
/// a while.
class StalledClient {
public:
    StalledClient(int port, std::string_view start) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const bool connected = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        EXPECT_TRUE(connected && send(socket_, start.data(), start.size(), MSG_NOSIGNAL) == std::ssize(start));
    }
    StalledClient(const StalledClient&) = delete;
    StalledClient& operator=(const StalledClient&) = delete;
    ~StalledClient() { close(socket_); }

    /// Whether the host has hung up on it by then.
    bool CutOffWithin(std::chrono::milliseconds time) {
        pollfd entry{.fd = socket_, .events = POLLIN};
        char byte = 0;
        while (poll(&entry, 1, static_cast<int>(time.count())) > 0) {
            if (recv(socket_, &byte, 1, 0) <= 0) return true;
        }
        return false;
    }

private:
    int socket_;
};

class HostProgramTest : public LoopTest {
protected:
    Task<std::string> Ping(const std::string& origin, const Path& caFile) {
        return std::make_shared<HttpClient>(std::make_shared<CurlClient>(caFile))->DownloadAsync(origin + "/ping");
    }

    HostProcess host;
    int port = *Url::Parse(host.Origin())->port;
};

TEST_F(HostProgramTest, IsTrustedOnlyByItsOwnCertificateAndName) {
    const HostProcess other;
    for (const auto& ping : {Ping(host.Origin(), {}), Ping(host.Origin(), other.Certificate()),
                             Ping(fmt::format("https://localhost:{}", port), host.Certificate())}) {
        EXPECT_THAT([&] { Await(ping); },
                    testing::Throws<HttpError>(testing::Property(&HttpError::GetKind, HttpError::Kind::Untrusted)));
    }
    EXPECT_NO_THROW(Await(Ping(host.Origin(), host.Certificate())));
}

TEST_F(HostProgramTest, ABodyCannotSlipPastTheLimitByChunksOrPacking) {
    std::signal(SIGPIPE, SIG_IGN);
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(host.Certificate());

    // A host that read either of these whole would answer with the site's 405.
    const std::string chunk(LargestBackendRequest / 8, ' ');
    const auto chunked = client.Post(
        "/file",
        [&](std::size_t sent, httplib::DataSink& sink) {
            if (sent <= LargestBackendRequest) return sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        },
        "text/plain");
    // It may hang up before the client has got as far as reading.
    EXPECT_EQ(chunked ? chunked->status : 413, 413);
    const auto packed = client.Post("/file", {{"Content-Encoding", "gzip"}}, GzipPack(chunk), "text/plain");
    EXPECT_EQ(packed ? packed->status : 415, 415);

    EXPECT_NO_THROW(Await(Ping(host.Origin(), host.Certificate())));
}

TEST_F(HostProgramTest, SaysInOneLineWhyItCannotStart) {
    const TempDir folder;
    const std::string database = folder / "backend.sqlite";
    const std::string junk = folder / "junk";
    DiskFileSystem().Write(junk, "junk");

    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "--database"},
        {{"--database", junk}, junk},
        {{"--database", database, "--title", junk}, junk},
        {{"--database", database, "--certificate", host.Certificate()}, "--key"},
        {{"--database", database, "--certificate", host.Certificate(), "--key", junk}, junk},
        {{"--database", database, "--port", std::to_string(port)}, std::to_string(port)},
        {{"--database", database, "--deadline", "0"}, "--deadline"},
    };
    for (auto [command, named] : cases) {
        command.insert(command.begin(), QUILLON_HOST_PROGRAM);
        const auto outcome = Process(command).Wait();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(HostProgram, ListensOnLoopbackAndQuitsInOrder) {
    const TempDir folder;
    Process host({QUILLON_HOST_PROGRAM, "--database", folder / "backend.sqlite", "--port", "0"});
    EXPECT_THAT(host.ReadLine(), testing::StartsWith("Listening on http://127.0.0.1:"));
    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait().status, 0);
}

TEST(HostProgram, CutsOffClientsThatAreSlowToSendAndAnswersTheRestMeanwhile) {
    const TempDir folder;
    Process plain({QUILLON_HOST_PROGRAM, "--database", folder / "backend.sqlite", "--port", "0", "--deadline", "0.3"});
    const auto plainPort = *Url::Parse(plain.ReadLine().substr(std::string_view("Listening on ").size()))->port;
    const HostProcess secure({"--deadline", "0.3"});
    const int securePort = *Url::Parse(secure.Origin())->port;

    const std::pair<int, std::string> cases[] = {
        {plainPort, "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
        {plainPort, "POST /api/GetTime HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 9\r\n\r\n{"},
        // A handshake whose first record never ends.
        {securePort, std::string("\x16\x03\x01\x02\x00\x01", 6)},
    };
    for (const auto& [port, start] : cases) {
        SCOPED_TRACE(start);
        // More than the host has cores, each of which once held a worker for as long as it lasted.
        std::vector<std::unique_ptr<StalledClient>> stalled;
        for (int i = 0; i < 64; ++i) stalled.push_back(std::make_unique<StalledClient>(port, start));

        httplib::Client client(port == securePort ? secure.Origin() : fmt::format("http://127.0.0.1:{}", port));
        client.set_ca_cert_path(secure.Certificate().c_str());
        client.set_read_timeout(5);
        const auto answer = client.Get("/ping");
        EXPECT_EQ(answer ? answer->status : -1, 200);
        for (auto& each : stalled) EXPECT_TRUE(each->CutOffWithin(std::chrono::seconds(5)));
    }
}

}  // namespace
}  // namespace quillon
