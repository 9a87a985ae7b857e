#include <array>
#include <memory>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "services/hosts/tests/RawConnection.h"
#include "services/hosts/tests/ServicesTest.h"

namespace quillon {
namespace {

/// A TLS client that trusts the host's certificate, over a raw connection whose bytes the test spaces as it likes.
class PacedClient {
public:
    PacedClient(const HostProcess& host, int port) : connection_(port) {
        SSL_CTX_load_verify_locations(context_.get(), host.Certificate().c_str(), nullptr);
        SSL_CTX_set_verify(context_.get(), SSL_VERIFY_PEER, nullptr);
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(client_.get()), "127.0.0.1");
        SSL_set_bio(client_.get(), received_, sent_);
        SSL_set_connect_state(client_.get());
    }

    /// The client's hello, which it has written once it waits for the host.
    std::string Hello() {
        SSL_do_handshake(client_.get());
        return Written();
    }

    /// Completes the handshake, whose first flight has been sent, within `time`.
    bool Handshake(std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            const int result = SSL_do_handshake(client_.get());
            connection_.Send(Written());
            if (result == 1) return true;
            if (SSL_get_error(client_.get(), result) != SSL_ERROR_WANT_READ) return false;
            const auto answer = connection_.Read(50ms);
            BIO_write(received_, answer.text.data(), static_cast<int>(answer.text.size()));
            if (answer.closed) return false;
        }
        return false;
    }

    struct Answer {
        std::string text;
        /// Whether the host said goodbye before it hung up.
        bool goodbye = false;
    };

    /// The answer to `request`, until the host says goodbye or hangs up.
    Answer Ask(std::string_view request) {
        SSL_write(client_.get(), request.data(), static_cast<int>(request.size()));
        connection_.Send(Written());
        Answer answer;
        for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            const auto got = connection_.Read(50ms);
            BIO_write(received_, got.text.data(), static_cast<int>(got.text.size()));
            std::array<char, 4096> bytes{};
            int count = 0;
            while ((count = SSL_read(client_.get(), bytes.data(), bytes.size())) > 0)
                answer.text.append(bytes.data(), count);
            answer.goodbye = SSL_get_error(client_.get(), count) == SSL_ERROR_ZERO_RETURN;
            if (answer.goodbye || got.closed) break;
        }
        return answer;
    }

    RawConnection& Connection() { return connection_; }

private:
    std::string Written() {
        std::string bytes(BIO_ctrl_pending(sent_), '\0');
        BIO_read(sent_, bytes.data(), static_cast<int>(bytes.size()));
        return bytes;
    }

    RawConnection connection_;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> client_{SSL_new(context_.get()), SSL_free};
    BIO* received_ = BIO_new(BIO_s_mem());
    BIO* sent_ = BIO_new(BIO_s_mem());
};

TEST(TlsHandshake, AnswersAndSaysGoodbyeToAClientWhoseHelloComesInSmallPieces) {
    const HostProcess host;
    const int port = *Url::Parse(host.Origin())->port;
    // One byte splits the record's header across reads; the others its length and its body.
    for (const std::size_t piece : {1, 4, 100}) {
        SCOPED_TRACE(piece);
        PacedClient client(host, port);
        client.Connection().SendInPieces(client.Hello(), piece, 1ms);
        ASSERT_TRUE(client.Handshake(5s));
        const auto answer = client.Ask("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_THAT(answer.text, testing::StartsWith("HTTP/1.1 200 OK"));
        EXPECT_TRUE(answer.goodbye);
    }
}

TEST(TlsHandshake, ClosesAtOnceAFirstRecordThatIsNoHelloOrTooLong) {
    // A host that waited for more would close these only at the deadline.
    const HostProcess host({"--deadline", "60"});
    const int port = *Url::Parse(host.Origin())->port;
    const std::string_view cases[] = {
        // A handshake record that claims one byte more than a record may hold, one that is empty, and one whose first
        // message is the server's hello.
        {"\x16\x03\x01\x40\x01", 5},
        {"\x16\x03\x01\x00\x00", 5},
        {"\x16\x03\x01\x00\x30\x02", 6},
        // Application data, and an alert, before any handshake.
        {"\x17\x03\x03\x00\x20", 5},
        {"\x15", 1},
        {"GET /ping HTTP/1.1\r\n"},
    };
    for (const auto start : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(start)));
        RawConnection connection(port, start);
        const auto answer = connection.Read(5s);
        EXPECT_TRUE(answer.closed);
    }
    // One that claims as much as a record may hold is waited for.
    RawConnection longest(port, std::string_view("\x16\x03\x01\x40\x00\x01", 6));
    EXPECT_FALSE(longest.Read(500ms).closed);
}

}  // namespace
}  // namespace quillon
