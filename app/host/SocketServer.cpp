#include "app/host/SocketServer.h"

#include <exception>
#include <mutex>
#include <ranges>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include "app/host/Crowd.h"
#include "app/host/Exchange.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace quillon {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Error = boost::system::error_code;

constexpr auto Await = net::as_tuple(net::use_awaitable);

/// As many as the system's `net.core.somaxconn` allows, so that a crowd arriving at once finds room.
constexpr int ListenQueue = net::socket_base::max_listen_connections;
/// The most that the system holds of an answer that its reader has not taken yet. Its own choice can reach megabytes
/// a connection, which a crowd of readers that take nothing would have it hold until their send timeout.
constexpr int SendBuffer = 256 * 1024;
/// Kept for the database's connections, the site's files and the log.
constexpr rlim_t OtherFiles = 256;
/// How often memory that answers gave back is returned to the system.
constexpr std::chrono::seconds TrimPeriod{10};
/// After a failure to accept for want of files or memory, which the connections that end meanwhile give back.
constexpr std::chrono::milliseconds AcceptPause{50};
constexpr std::string_view Full = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

/// Threads that serve the sockets, one a core, since a crowd's TLS handshakes want them all; the backend's calls run
/// on others. Each runs an event loop of its own, and a connection stays on the loop that took it, so that serving it
/// wakes no other thread.
std::size_t LoopCount() {
    return std::max(2U, std::thread::hardware_concurrency());
}

std::vector<std::unique_ptr<net::io_context>> MakeLoops() {
    std::vector<std::unique_ptr<net::io_context>> loops(LoopCount());
    for (auto& loop : loops) loop = std::make_unique<net::io_context>(1);
    return loops;
}

/// Raises the process's limit of open files as far as `wanted` connections need, and says how many fit under it.
std::size_t ConnectionsAllowed(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    const rlim_t needed = wanted + OtherFiles;
    if (files.rlim_cur < needed) {
        rlimit raised = files;
        raised.rlim_cur = std::min(needed, files.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    return std::min<std::size_t>(wanted, files.rlim_cur > OtherFiles ? files.rlim_cur - OtherFiles : 1);
}

std::unique_ptr<net::ssl::context> MakeTls(const SocketServer::Options& options) {
    if (options.certificate.empty()) return nullptr;
    auto tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
    try {
        tls->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                         net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1 |
                         net::ssl::context::no_compression);
        tls->use_certificate_chain_file(options.certificate);
        tls->use_private_key_file(options.key, net::ssl::context::pem);
        if (SSL_CTX_check_private_key(tls->native_handle()) != 1) throw std::invalid_argument("mismatched key");
    } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                             options.certificate.string(), options.key.string()));
    }
    // A connection that waits keeps no buffers of the library's.
    SSL_CTX_set_mode(tls->native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return tls;
}

/// Errors of `accept` after which the socket no longer listens.
bool Fatal(const Error& error) {
    return error == net::error::bad_descriptor || error == net::error::invalid_argument ||
           error == net::error::not_socket || error == net::error::operation_not_supported;
}

bool WantsPause(const Error& error) {
    return error == net::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system ||
           error == net::error::no_buffer_space || error == net::error::no_memory;
}

/// What escapes one connection's coroutine ends that connection alone. It comes of that client's request or of its
/// answer, as a handler's exception does, which is answered 500: the host has lost nothing that the others need, so
/// it serves them on. It is logged, since it is a fault of the host's all the same.
void LogFailure(const std::exception_ptr& failure) {
    if (failure) log::Exception(failure);
}

}  // namespace

class SocketServer::Impl {
    /// For the server's own coroutines. One that throws leaves the server unable to go on, such as a door that takes
    /// no more connections, so the host must end, for whoever watches over it to start it again.
    struct EndOnFailure {
        Impl* server;
        void operator()(const std::exception_ptr& failure) const {
            if (failure) server->Fail(failure);
        }
    };

public:
    Impl(const Options& options, const HttpHandler& handler)
        : crowd_(ConnectionsAllowed(options.mostConnections), LoopCount()),
          tls_(MakeTls(options)),
          workers_(options.workers),
          venue_{.handler = handler,
                 .workers = workers_.get_executor(),
                 .tls = tls_.get(),
                 .deadline = options.deadline,
                 .sendTimeout = options.sendTimeout},
          loops_(MakeLoops()),
          door_(loops_.front()->get_executor()),
          acceptor_(door_),
          trimming_(door_) {
        Listen(options);
        const bool ipv6 = options.address.find(':') != std::string::npos;
        origin = Url{.secure = tls_ != nullptr,
                     .host = ipv6 ? fmt::format("[{}]", options.address) : options.address,
                     .port = acceptor_.local_endpoint().port()}
                     .Origin();
    }

    void Run() {
        const auto others = loops_ | std::views::drop(1);
        for (const auto& loop : others) keepRunning_.push_back(net::make_work_guard(*loop));
        net::co_spawn(door_, Accept(), EndOnFailure{this});
        net::co_spawn(door_, ReturnMemory(), EndOnFailure{this});
        {
            std::vector<std::jthread> threads;
            try {
                for (const auto& loop : others) threads.emplace_back([this, &loop = *loop] { RunLoop(loop); });
            } catch (...) {
                Fail(std::current_exception());
            }
            RunLoop(*loops_.front());
        }
        // A backend call that was cut off still ends on its worker, so that the database is closed in order
        // afterwards, and its answer goes to a loop that has stopped but is not gone yet.
        workers_.join();
        if (failure_) std::rethrow_exception(failure_);
    }

    void Stop() {
        net::post(door_, [this] { Close(); });
    }

    void Cut() {
        for (const auto& loop : loops_) loop->stop();
    }

    std::string origin;

private:
    /// Takes the port, or throws. A second host may not share it unnoticed.
    void Listen(const Options& options) {
        try {
            tcp::resolver resolver(door_);
            const auto endpoint = resolver
                                      .resolve(options.address, std::to_string(options.port),
                                               tcp::resolver::passive | tcp::resolver::numeric_service)
                                      .begin()
                                      ->endpoint();
            acceptor_.open(endpoint.protocol());
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            // Each answer goes out whole, and then the connection ends; the connections inherit it.
            acceptor_.set_option(tcp::no_delay(true));
            acceptor_.set_option(net::socket_base::send_buffer_size(SendBuffer));
            acceptor_.bind(endpoint);
            acceptor_.listen(ListenQueue);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("Cannot listen on {} at port {}", options.address, options.port));
        }
    }

    /// On the door's loop.
    void Close() {
        if (std::exchange(stopping_, true)) return;
        acceptor_.close();
        trimming_.cancel();
        crowd_.SendAwayWaiting();
        // The other loops end once their connections have.
        keepRunning_.clear();
    }

    net::awaitable<void> Accept() {
        while (!stopping_) {
            // So that a loop busy with a big answer takes no more.
            const std::size_t loop = crowd_.LeastHeldLoop();
            auto [error, taken] = co_await acceptor_.async_accept(loops_[loop]->get_executor(), Await);
            const auto accepted = std::chrono::steady_clock::now();
            if (stopping_) co_return;
            if (error) {
                if (Fatal(error)) throw std::runtime_error("The listening socket failed: " + error.message());
                if (WantsPause(error)) {
                    net::steady_timer pause(door_, AcceptPause);
                    co_await pause.async_wait(Await);
                }
                continue;
            }
            tcp::socket socket(std::move(taken));
            auto place = crowd_.Enter(socket.get_executor(), loop);
            if (!place) {
                TurnAway(socket);
                continue;
            }
            const auto executor = socket.get_executor();
            net::co_spawn(executor, Serve(std::move(socket), accepted, std::move(place), venue_), LogFailure);
        }
    }

    /// Past the limit, a connection is told so at once and unread; one that expects TLS is only closed.
    void TurnAway(tcp::socket& socket) const {
        Error error;
        if (!tls_ && !socket.non_blocking(true, error)) socket.write_some(net::buffer(Full), error);
    }

    /// glibc keeps what a crowd's answers gave back in its arenas; once some have gone, it is given to the system.
    net::awaitable<void> ReturnMemory() {
        while (!stopping_) {
            trimming_.expires_after(TrimPeriod);
            const auto [error] = co_await trimming_.async_wait(Await);
            if (error) co_return;
            if (crowd_.TakeDepartures()) net::post(workers_, [] { malloc_trim(0); });
        }
    }

    /// What escapes a loop's own work, such as making room for a new connection's socket, ends the host as well.
    void RunLoop(net::io_context& loop) {
        try {
            loop.run();
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    /// Keeps the first failure for `Run` to throw, and ends every loop. From any thread.
    void Fail(const std::exception_ptr& failure) {
        {
            const std::scoped_lock lock(failing_);
            if (!failure_) failure_ = failure;
        }
        Cut();
    }

    // Places refer to the crowd, and the connections to the venue, until the context is gone.
    Crowd crowd_;
    std::unique_ptr<net::ssl::context> tls_;
    net::thread_pool workers_;
    Venue venue_;
    std::vector<std::unique_ptr<net::io_context>> loops_;
    /// The first loop, which also takes the connections.
    net::io_context::executor_type door_;
    tcp::acceptor acceptor_;
    net::steady_timer trimming_;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> keepRunning_;
    bool stopping_ = false;
    std::mutex failing_;
    std::exception_ptr failure_;
};

SocketServer::SocketServer(const Options& options, const HttpHandler& handler)
    : impl_(std::make_unique<Impl>(options, handler)) {}

SocketServer::~SocketServer() = default;

const std::string& SocketServer::Origin() const {
    return impl_->origin;
}

void SocketServer::Run() {
    impl_->Run();
}

void SocketServer::Stop() {
    impl_->Stop();
}

void SocketServer::Cut() {
    impl_->Cut();
}

}  // namespace quillon
