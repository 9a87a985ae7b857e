#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/net/Gzip.h"
#include "engine/net/curl/CurlClient.h"
#include "services/backend/Protocol.h"
#include "services/hosts/tests/RawConnection.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// A `quillon-host` that speaks plain HTTP on a free port, with a new database.
class PlainHost {
public:
    explicit PlainHost(std::vector<std::string> arguments = {}) {
        std::vector<std::string> command{QUILLON_HOST_PROGRAM, "--database", folder_ / "backend.sqlite", "--port", "0"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        process_.emplace(command);
        port = *Url::Parse(process_->ReadLine().substr(std::string_view("Listening on ").size()))->port;
    }

    std::string Origin() const { return fmt::format("http://127.0.0.1:{}", port); }
    Path Database() const { return folder_ / "backend.sqlite"; }
    Process& Program() { return *process_; }

    int port = 0;

private:
    TempDir folder_;
    std::optional<Process> process_;
};

/// A client of either host that trusts the TLS one's certificate, `caFile`, and gives up after 5 s without a byte. With
/// a small `receiveBuffer`, its system holds little of an answer for it, so that the host sends at its pace.
httplib::Client ClientOf(const std::string& origin, const Path& caFile = {}, std::optional<int> receiveBuffer = {}) {
    httplib::Client client(origin);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.c_str());
    client.set_read_timeout(5);
    if (receiveBuffer) {
        client.set_socket_options(
            [size = *receiveBuffer](int socket) { setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size); });
    }
    return client;
}

/// Reads `path`, pausing once after each `piece`: its status (-1 for none) and the bytes that came of it.
std::pair<int, std::size_t> ReadPaced(httplib::Client& client, const std::string& path, std::size_t piece,
                                      std::chrono::milliseconds pause) {
    std::size_t got = 0;
    const auto answer = client.Get(path, [&](const char*, std::size_t count) {
        if ((got + count) / piece > got / piece) std::this_thread::sleep_for(pause);
        got += count;
        return true;
    });
    return {answer ? answer->status : -1, got};
}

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
        {{"--database", database, "--stop-timeout", "0"}, "--stop-timeout"},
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
    const PlainHost plain({"--deadline", "0.3"});
    const HostProcess secure({"--deadline", "0.3"});
    const int securePort = *Url::Parse(secure.Origin())->port;

    const std::pair<int, std::string> cases[] = {
        {plain.port, "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
        {plain.port, "POST /api/GetTime HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 9\r\n\r\n{"},
        // A handshake whose first record never ends.
        {securePort, std::string("\x16\x03\x01\x02\x00\x01", 6)},
    };
    for (const auto& [port, start] : cases) {
        SCOPED_TRACE(start);
        // More than the host has cores, each of which once held a worker for as long as it lasted.
        std::vector<std::unique_ptr<RawConnection>> stalled;
        for (int i = 0; i < 64; ++i) stalled.push_back(std::make_unique<RawConnection>(port, start));

        auto client = ClientOf(port == securePort ? secure.Origin() : plain.Origin(), secure.Certificate());
        const auto answer = client.Get("/ping");
        EXPECT_EQ(answer ? answer->status : -1, 200);
        for (auto& each : stalled) EXPECT_TRUE(each->Read(5s).closed);
    }
}

TEST(HostProgram, HoldsACrowdOfIdleConnectionsTillTheirDeadlineWithoutKeepingOthersWaiting) {
    constexpr auto Deadline = 2s;
    const PlainHost plain({"--deadline", "2"});
    const HostProcess secure({"--deadline", "2"});
    for (const auto& origin : {plain.Origin(), secure.Origin()}) {
        SCOPED_TRACE(origin);
        const auto opened = std::chrono::steady_clock::now();
        // More than a thread each could ever have served.
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<RawConnection>(*Url::Parse(origin)->port));

        auto client = ClientOf(origin, secure.Certificate());
        const auto answer = client.Get("/ping");
        EXPECT_EQ(answer ? answer->status : -1, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - opened, Deadline / 2);
        EXPECT_EQ(std::ranges::count_if(idle, [](auto& each) { return each->Read(0ms).closed; }), 0);

        const auto cutOff = opened + Deadline + 1500ms;
        for (auto& each : idle) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(cutOff - std::chrono::steady_clock::now());
            const auto rest = each->Read(left);
            EXPECT_TRUE(rest.closed);
            EXPECT_EQ(rest.text, "");
        }
    }
}

TEST(HostProgram, TurnsAwayConnectionsPastItsLimitAtOnceUnread) {
    const PlainHost host({"--connections", "16", "--deadline", "60"});
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 16; ++i) held.push_back(std::make_unique<RawConnection>(host.port));
    EXPECT_EQ(RawConnection(host.port).StatusLine(5s), "HTTP/1.1 503 Service Unavailable");

    // The places come free as the host sees the crowd hang up.
    held.clear();
    std::string status;
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         status != "HTTP/1.1 200 OK" && std::chrono::steady_clock::now() < end;) {
        status = RawConnection(host.port, "GET /ping HTTP/1.1\r\n\r\n").StatusLine(5s);
    }
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
}

TEST(HostProgram, RefusesAFaultyHeadAsSoonAsItIsRead) {
    // A host that waited for more would answer only after the reading's time.
    const PlainHost host({"--deadline", "60"});
    // Just over the limit, with the head still open.
    std::string flood = "GET /ping HTTP/1.1\r\n";
    while (flood.size() <= 64 * 1024) flood += fmt::format("X-Filler-{}: {}\r\n", flood.size(), std::string(1000, 'a'));

    const std::pair<std::string, std::string> cases[] = {
        {flood, "431"},
        {"POST /api/GetTime HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n{}", "400"},
        {"GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nJunk\r\n\r\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nContent-Length: 9437184\r\n\r\n", "413"},
        {"POST /api/GetTime HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400"},
        // Framing, whatever the method.
        {"GET /ping HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", "400"},
        {"HEAD /ping HTTP/1.1\r\nTransfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", "400"},
        {"GET /ping HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", "400"},
        {"HEAD /ping HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked, chunked\r\n\r\n0\r\n\r\n", "400"},
        // The handler would answer 401, as this has no ticket; gzip would reach it undecoded.
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", "501"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n", "501"},
        // Lines that end in a bare LF: a chunk's size, a chunk's end, the last chunk and the trailer.
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\n{}\n0\n\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\n\n", "400"},
        {"POST /api/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX-Sum: 1\n\n", "400"},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.substr(0, 100));
        EXPECT_THAT(RawConnection(host.port, request).StatusLine(5s), testing::StartsWith("HTTP/1.1 " + status + " "));
    }
}

TEST(HostProgram, TakesNoFieldFromTheTrailerOfAChunkedBody) {
    const PlainHost host;
    const std::string login = R"({"titleId": "A11CE", "customId": "trailers", "createAccount": true})";
    const auto signedIn =
        RawConnection(host.port, fmt::format("POST /api/Login HTTP/1.1\r\nContent-Type: application/json\r\n"
                                             "Content-Length: {}\r\n\r\n{}",
                                             login.size(), login))
            .Read(5s)
            .text;
    const auto body = signedIn.substr(std::min(signedIn.find("\r\n\r\n"), signedIn.size()));
    const std::string bearer =
        fmt::format("Authorization: Bearer {}\r\n", nlohmann::json::parse(body).at("ticket").get<std::string>());
    const auto status = [&](std::string_view head, std::string_view trailer) {
        return RawConnection(host.port, fmt::format("POST /api/GetTime HTTP/1.1\r\nContent-Type: application/json\r\n"
                                                    "Transfer-Encoding: chunked\r\n{}\r\n2\r\n{{}}\r\n0\r\n{}\r\n",
                                                    head, trailer))
            .StatusLine(5s);
    };

    EXPECT_EQ(status(bearer, ""), "HTTP/1.1 200 OK");
    EXPECT_THAT(status("", bearer), testing::StartsWith("HTTP/1.1 401 "));
    EXPECT_THAT(status("Authorization: Bearer forged\r\n", bearer), testing::StartsWith("HTTP/1.1 401 "));
}

TEST(HostProgram, RefusesABodyOnAGetButLetsItsClientSendOnAndReadTheAnswer) {
    const PlainHost host({"--deadline", "60"});
    RawConnection client(host.port, "GET /ping HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    // A host that closed with these unread would reset the connection, and a send after that would fail.
    for (int piece = 0; piece < 10; ++piece) {
        client.Send(std::string(1000, 'b'));
        std::this_thread::sleep_for(20ms);
    }
    const auto answer = client.Read(5s);
    EXPECT_TRUE(answer.closed);
    EXPECT_THAT(answer.text, testing::StartsWith("HTTP/1.1 400 "));
    EXPECT_THAT(answer.text, testing::EndsWith("\r\n\r\n"));
}

TEST(HostProgram, ReadsAChunkedBodyWhoseLinesArriveSplitBetweenTheirCrAndLf) {
    const PlainHost host;
    const std::string body = R"({"titleId": "A11CE", "customId": "split-lines", "createAccount": true})";
    const std::string request = fmt::format(
        "POST /api/Login HTTP/1.1\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
        "{:x}\r\n{}\r\n0\r\nX-Sum: 1\r\n\r\n",
        body.size(), body);
    RawConnection client(host.port);
    std::size_t sent = 0;
    for (auto cr = request.find('\r'); cr != std::string::npos; cr = request.find('\r', cr + 1)) {
        client.Send(std::string_view(request).substr(sent, cr + 1 - sent));
        sent = cr + 1;
        // So that the host reads each piece on its own.
        std::this_thread::sleep_for(5ms);
    }
    client.Send(std::string_view(request).substr(sent));
    EXPECT_EQ(client.StatusLine(5s), "HTTP/1.1 200 OK");
}

TEST(HostProgram, ServesASteadyReaderToTheEndAndCutsOffOneThatStops) {
    // The TLS client says goodbye on a connection that the host has reset.
    std::signal(SIGPIPE, SIG_IGN);
    const TempDir site;
    // Far more than the system's buffers hold for a reader that takes nothing.
    const std::string big(std::size_t{8} << 20U, 'q');
    DiskFileSystem().Write(site / "big", big);
    const std::vector<std::string> arguments{"--site", site.Path(), "--send-timeout", "0.5"};
    const PlainHost plain(arguments);
    const HostProcess secure(arguments);

    for (const auto& origin : {plain.Origin(), secure.Origin()}) {
        SCOPED_TRACE(origin);
        auto client = ClientOf(origin, secure.Certificate(), 64 << 10);

        // Some 1.25 MiB a second, in pieces well inside the send timeout, for longer than it lasts. A buffer of the
        // system's own choosing, megabytes on loopback, would take longer than that to make room in at this pace.
        EXPECT_EQ(ReadPaced(client, "/big", 64 << 10, 50ms), std::pair(200, big.size()));

        std::size_t got = 0;
        const auto stalled = client.Get("/big", [&](const char*, std::size_t count) {
            if (got == 0) std::this_thread::sleep_for(1500ms);
            got += count;
            return true;
        });
        EXPECT_FALSE(stalled);
        EXPECT_LT(got, big.size());
    }
}

TEST(HostProgram, ServesASlowReaderWholeThoughTheSystemMakesRoomForMoreOnlyAfterTheSendTimeout) {
    const TempDir site;
    // More than the system's buffers hold: 512 KiB on the host's side, some 32 KiB on the reader's.
    const std::string file(std::size_t{1} << 20U, 'q');
    DiskFileSystem().Write(site / "file", file);
    const std::vector<std::string> arguments{"--site", site.Path(), "--send-timeout", "0.3"};
    const PlainHost plain(arguments);
    const HostProcess secure(arguments);

    // Some 320 KB a second, 8 KiB every 25 ms. The host's socket has room for more only once a third of what it
    // holds has gone, which takes half a second at this pace.
    const auto read = [&](const std::string& origin) {
        auto client = ClientOf(origin, secure.Certificate(), 16 << 10);
        return ReadPaced(client, "/file", 8 << 10, 25ms);
    };
    auto plainReading = std::async(std::launch::async, read, plain.Origin());
    auto secureReading = std::async(std::launch::async, read, secure.Origin());
    EXPECT_EQ(plainReading.get(), std::pair(200, file.size()));
    EXPECT_EQ(secureReading.get(), std::pair(200, file.size()));
}

/// Whether the system still holds the host's end of the connection from `clientPort`, in whatever state: open, or
/// closed with some of its answer still to send.
bool HostKeeps(int hostPort, int clientPort) {
    const auto portOf = [](const std::string& address) {
        return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
    };
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string slot;
        std::string local;
        std::string remote;
        words >> slot >> local >> remote;
        if (portOf(local) == hostPort && portOf(remote) == clientPort) return true;
    }
    return false;
}

TEST(HostProgram, ResetsAReaderThatTakesNothingForTheSendTimeoutAndKeepsNothingOfItsAnswer) {
    const TempDir site;
    DiskFileSystem().Write(site / "big", std::string(std::size_t{8} << 20U, 'q'));
    const PlainHost host({"--site", site.Path(), "--send-timeout", "0.3"});
    RawConnection reader(host.port, "GET /big HTTP/1.1\r\n\r\n", 16 << 10);
    ASSERT_TRUE(reader.Answered(5s));

    // A host that only closed would leave the system to send the rest of what it had written, for as long as the
    // reader keeps its end open.
    for (const auto end = std::chrono::steady_clock::now() + 3s;
         HostKeeps(host.port, reader.LocalPort()) && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_FALSE(HostKeeps(host.port, reader.LocalPort()));
    const auto rest = reader.Read(5s);
    EXPECT_TRUE(rest.reset);
    EXPECT_THAT(rest.text, testing::StartsWith("HTTP/1.1 200 OK"));
}

TEST(HostProgram, CountsAnAnswerUnderItsConnectionsTillItsReaderHasTakenIt) {
    const TempDir site;
    // Less than the system's buffers hold, so that the host has written all of it at once.
    const std::string picture(std::size_t{256} << 10U, 'p');
    DiskFileSystem().Write(site / "picture", picture);
    const PlainHost host({"--site", site.Path(), "--send-timeout", "0.5", "--connections", "1"});
    RawConnection unread(host.port, "GET /picture HTTP/1.1\r\n\r\n", 16 << 10);
    ASSERT_TRUE(unread.Answered(5s));
    const auto written = std::chrono::steady_clock::now();
    EXPECT_EQ(RawConnection(host.port, "GET /ping HTTP/1.1\r\n\r\n").StatusLine(5s),
              "HTTP/1.1 503 Service Unavailable");

    // Its place comes free at its send timeout.
    std::string status;
    for (const auto end = written + 5s; status != "HTTP/1.1 200 OK" && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
        status = RawConnection(host.port, "GET /ping HTTP/1.1\r\n\r\n").StatusLine(5s);
    }
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    EXPECT_GE(std::chrono::steady_clock::now() - written, 400ms);
    EXPECT_TRUE(unread.Read(5s).reset);

    // One who takes it all sees the end in order, once the last answer has been taken too.
    RawConnection::Answer whole;
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         !whole.text.starts_with("HTTP/1.1 200 OK") && std::chrono::steady_clock::now() < end;) {
        whole = RawConnection(host.port, "GET /picture HTTP/1.1\r\n\r\n").Read(5s);
    }
    EXPECT_TRUE(whole.closed);
    EXPECT_FALSE(whole.reset);
    EXPECT_TRUE(whole.text.starts_with("HTTP/1.1 200 OK") && whole.text.ends_with("\r\n\r\n" + picture))
        << whole.text.substr(0, 100);
}

TEST(HostProgram, QuitsAtOnceThoughConnectionsWaitForTheirRequests) {
    const TempDir folder;
    Process host({QUILLON_HOST_PROGRAM, "--database", folder / "backend.sqlite", "--port", "0", "--deadline", "60"});
    const auto port = *Url::Parse(host.ReadLine().substr(std::string_view("Listening on ").size()))->port;
    const RawConnection idle(port);
    const RawConnection slow(port, "GET /ping HTTP/1.1\r\n");
    // Once this is answered, the two before it have been taken in.
    EXPECT_EQ(RawConnection(port, "GET /ping HTTP/1.1\r\n\r\n").StatusLine(5s), "HTTP/1.1 200 OK");
    host.Signal(SIGTERM);
    EXPECT_THROW(host.ReadLine(5s), std::exception);
    EXPECT_EQ(host.Wait().status, 0);
}

/// Reads an answer on a thread of its own, pausing after each piece, till it has all of it or the host cuts it off. A
/// piece is a few KiB at most: the system holds little of the answer on the way.
class SlowReader {
public:
    SlowReader(const std::string& origin, const std::string& path, std::chrono::milliseconds pause)
        : thread_([this, origin, path, pause] {
              auto client = ClientOf(origin, {}, 64 << 10);
              const auto answer = client.Get(path, [&](const char*, std::size_t count) {
                  got_ += count;
                  if (!hurry_) std::this_thread::sleep_for(pause);
                  return true;
              });
              whole_ = answer && answer->status == 200;
          }) {}
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;
    ~SlowReader() { hurry_ = true; }

    /// Whether some of the answer came within `time`.
    bool Began(std::chrono::milliseconds time) const {
        for (const auto end = std::chrono::steady_clock::now() + time; got_ == 0;) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    struct Reading {
        bool whole = false;
        std::size_t got = 0;
    };

    /// Takes the rest without pausing, and says what came in all.
    Reading End() {
        hurry_ = true;
        thread_.join();
        return {whole_, got_};
    }

private:
    std::atomic<std::size_t> got_ = 0;
    std::atomic<bool> hurry_ = false;
    bool whole_ = false;
    std::jthread thread_;
};

/// A host with a site of one file of 8 MiB, more than the system's buffers hold, which a slow reader takes minutes
/// to read.
class StoppingHost {
public:
    explicit StoppingHost(const std::vector<std::string>& arguments) {
        DiskFileSystem().Write(site_ / "big", std::string(Size, 'q'));
        std::vector<std::string> command{"--site", site_.Path()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        host.emplace(command);
    }

    static constexpr std::size_t Size = std::size_t{8} << 20U;

    /// Sends `signal`, and says whether the host ended within `time`; one that did not is killed. Its output ends as
    /// it does, since it prints nothing after its first line.
    bool EndsAfter(int signal, std::chrono::milliseconds time) {
        host->Program().Signal(signal);
        try {
            host->Program().ReadLine(time);
        } catch (const std::exception&) {
            return true;
        }
        host->Program().Signal(SIGKILL);
        return false;
    }

    std::optional<PlainHost> host;

private:
    TempDir site_;
};

TEST(HostProgram, CutsTheAnswersStillUnderWayAtItsStopTimeoutAndClosesTheDatabaseInOrder) {
    // SIGHUP comes when the terminal that the host runs in is closed.
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        StoppingHost stopping({"--stop-timeout", "1"});
        auto& host = *stopping.host;
        SlowReader reader(host.Origin(), "/big", 25ms);
        ASSERT_TRUE(reader.Began(5s));

        const auto signalled = std::chrono::steady_clock::now();
        const bool ended = stopping.EndsAfter(signal, 4s);
        const auto took = std::chrono::steady_clock::now() - signalled;
        EXPECT_TRUE(ended);
        EXPECT_GE(took, 900ms);
        EXPECT_EQ(host.Program().Wait().status, 0);
        const auto reading = reader.End();
        EXPECT_FALSE(reading.whole);
        EXPECT_LT(reading.got, StoppingHost::Size);
        // What was committed has been folded into the database.
        EXPECT_FALSE(std::filesystem::exists(host.Database().string() + "-wal"));
    }
}

/// Whether `process` holds back each of `signals` within `time`, as the system shows its mask.
bool HoldsSignals(pid_t process, std::initializer_list<int> signals, std::chrono::milliseconds time) {
    std::uint64_t wanted = 0;
    for (const int signal : signals) wanted |= std::uint64_t{1} << static_cast<unsigned>(signal - 1);
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        std::ifstream status(fmt::format("/proc/{}/status", process));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigBlk:") && (std::stoull(line.substr(7), nullptr, 16) & wanted) == wanted)
                return true;
        }
    }
    return false;
}

TEST(HostProgram, StopsInOrderOnASignalThatComesWhileItStarts) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const TempDir folder;
        Process host({QUILLON_HOST_PROGRAM, "--database", folder / "backend.sqlite", "--port", "0"});
        // From the start of its own code on, before it has read its options, opened the database or taken the port.
        ASSERT_TRUE(HoldsSignals(host.Id(), {SIGINT, SIGTERM, SIGHUP}, 5s));
        host.Signal(signal);
        EXPECT_EQ(host.Wait().status, 0);
        EXPECT_FALSE(std::filesystem::exists(folder / "backend.sqlite-wal"));
    }
}

TEST(HostProgram, ServesOnThroughTheSignalsItHasNoUseFor) {
    StoppingHost stopping({"--stop-timeout", "60"});
    auto& host = *stopping.host;
    // Some 2,000 pieces: a second or two.
    SlowReader reader(host.Origin(), "/big", 1ms);
    ASSERT_TRUE(reader.Began(5s));
    for (const int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE}) host.Program().Signal(signal);
    EXPECT_EQ(RawConnection(host.port, "GET /ping HTTP/1.1\r\n\r\n").StatusLine(5s), "HTTP/1.1 200 OK");
    EXPECT_TRUE(reader.End().whole);
    EXPECT_TRUE(stopping.EndsAfter(SIGTERM, 5s));
    EXPECT_EQ(host.Program().Wait().status, 0);
}

TEST(HostProgram, QuitsAsTheAnswersUnderWayEndBeforeItsStopTimeout) {
    StoppingHost stopping({"--stop-timeout", "60"});
    auto& host = *stopping.host;
    // Some 2,000 pieces: a second or two.
    SlowReader reader(host.Origin(), "/big", 1ms);
    ASSERT_TRUE(reader.Began(5s));
    EXPECT_TRUE(stopping.EndsAfter(SIGTERM, 30s));
    EXPECT_EQ(host.Program().Wait().status, 0);
    const auto reading = reader.End();
    EXPECT_TRUE(reading.whole);
    EXPECT_EQ(reading.got, StoppingHost::Size);
}

TEST(HostProgram, EndsAtOnceOnASecondSignal) {
    for (const auto [first, second] : {std::pair{SIGINT, SIGTERM}, std::pair{SIGHUP, SIGHUP}}) {
        SCOPED_TRACE(fmt::format("{} then {}", first, second));
        StoppingHost stopping({"--stop-timeout", "60"});
        auto& host = *stopping.host;
        SlowReader reader(host.Origin(), "/big", 25ms);
        ASSERT_TRUE(reader.Began(5s));
        host.Program().Signal(first);
        // The first is seen once the door is closed.
        httplib::Client client(host.Origin());
        client.set_connection_timeout(1);
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             client.Get("/ping") && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
        }

        EXPECT_TRUE(stopping.EndsAfter(second, 3s));
        const auto outcome = host.Program().Wait();
        EXPECT_EQ(outcome.status, 128 + second);
        EXPECT_THAT(outcome.errors, HasSubstr("second signal"));
        EXPECT_FALSE(reader.End().whole);
    }
}

}  // namespace
}  // namespace quillon
