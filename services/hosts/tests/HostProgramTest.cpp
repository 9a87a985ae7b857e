#include <csignal>

#include <httplib.h>

#include "engine/net/Gzip.h"
#include "engine/net/curl/CurlClient.h"
#include "services/backend/Protocol.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

using testing::HasSubstr;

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

}  // namespace
}  // namespace quillon
