#include <array>
#include <csignal>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <malloc.h>

#include "app/host/Ending.h"
#include "app/host/SocketServer.h"
#include "engine/storage/UserFolders.h"
#include "services/hosts/ServiceHost.h"

namespace quillon {
namespace {

namespace net = boost::asio;
using Error = boost::system::error_code;

struct HostOptions {
    Path database;
    Path site = ShareFolder() / "site";
    Path title = ShareFolder() / "backend/title.json";
    SocketServer::Options socket;
    double deadlineSeconds = std::chrono::duration<double>(SocketServer::Options().deadline).count();
    double sendTimeoutSeconds = std::chrono::duration<double>(SocketServer::Options().sendTimeout).count();
    /// How long the answers under way have after the first quit signal.
    double stopTimeoutSeconds = 10;
};

std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

/// Blocks from this size on are mapped on their own, and given back to the system when freed.
constexpr int BigBlock = 256 * 1024;

/// The backend's calls that may be answered at once, each on a database connection of its own.
std::size_t BackendConnections() {
    return std::max(2U, std::thread::hardware_concurrency());
}

void Describe(CLI::App& program, HostOptions& options) {
    program.set_version_flag("--version", "quillon-host " QUILLON_VERSION);
    program.add_option("--database", options.database, "The players' accounts; made when missing")->required();
    program.add_option("--site", options.site, "The folder to serve")->check(CLI::ExistingDirectory);
    program.add_option("--title", options.title, "The title data and currencies");
    program.add_option("--listen", options.socket.address, "The address to listen on")->capture_default_str();
    program.add_option("--port", options.socket.port, "0 takes any free port")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate = program.add_option("--certificate", options.socket.certificate, "PEM; without it, plain HTTP");
    auto* key = program.add_option("--key", options.socket.key, "The certificate's private key, PEM");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    program.add_option("--deadline", options.deadlineSeconds, "Seconds a client has to send a request, TLS included")
        ->check(CLI::Range(0.1, 3600.0))
        ->capture_default_str();
    program
        .add_option("--send-timeout", options.sendTimeoutSeconds,
                    "Seconds an answer may wait for its reader to take more of it")
        ->check(CLI::Range(0.1, 3600.0))
        ->capture_default_str();
    program
        .add_option("--stop-timeout", options.stopTimeoutSeconds,
                    "Seconds the answers under way have after SIGINT, SIGTERM or SIGHUP; a second signal ends at once")
        ->check(CLI::Range(0.1, 3600.0))
        ->capture_default_str();
    program
        .add_option("--connections", options.socket.mostConnections,
                    "Connections held at once; more are refused with 503")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
}

/// Stop the host in order, the first one that comes, and at once a second. SIGHUP is among them, so that closing the
/// terminal that the host runs in stops it as Ctrl-C does.
constexpr std::array QuitSignals{SIGINT, SIGTERM, SIGHUP};
/// Of no use to the host, and each would end it at once, cutting the answers under way. A client that hangs up before
/// its answer is written raises SIGPIPE.
constexpr std::array IgnoredSignals{SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

/// Holds the quit signals back from the start on, so that one that comes while the host starts stops it once it
/// serves, and ignores the others. Before any thread starts, so that only the thread that waits for the quit signals
/// takes them, and no other's system calls are interrupted.
sigset_t HoldSignals() {
    sigset_t quit;
    sigemptyset(&quit);
    for (const int signal : QuitSignals) sigaddset(&quit, signal);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    for (const int signal : IgnoredSignals) std::signal(signal, SIG_IGN);
    return quit;
}

/// Ends the host without waiting for anything, as a shell reports a program that the signal killed. The database is
/// then as after a kill: whole, with its latest commits perhaps still beside it in `-wal`.
[[noreturn]] void EndAtOnce(int signal) {
    std::cerr << "quillon-host: a second signal; ending at once\n" << std::flush;
    std::_Exit(128 + signal);
}

/// The first signal stops `server`, which cuts the answers still under way after `timeout`; a second ends the host.
void AwaitSignals(net::signal_set& quit, net::steady_timer& deadline, SocketServer& server,
                  std::chrono::milliseconds timeout) {
    quit.async_wait([&quit, &deadline, &server, timeout](const Error& error, int) {
        if (error) return;
        server.Stop();
        deadline.expires_after(timeout);
        deadline.async_wait([&server](const Error& cancelled) {
            if (!cancelled) server.Cut();
        });
        quit.async_wait([](const Error& cancelled, int signal) {
            if (!cancelled) EndAtOnce(signal);
        });
    });
}

void Serve(const HostOptions& options, const sigset_t& quitSignals) {
    net::io_context control(1);
    net::signal_set quit(control);
    for (const int signal : QuitSignals) quit.add(signal);
    // Big answers come and go; with a threshold of its own choosing glibc would keep them once freed.
    mallopt(M_MMAP_THRESHOLD, BigBlock);

    const auto clock = std::make_shared<SystemClock>();
    const auto backend = std::make_shared<BackendServer>(options.database, Title::Load(options.title), clock, nullptr,
                                                         BackendConnections());
    SocketServer::Options socket = options.socket;
    socket.deadline = Milliseconds(options.deadlineSeconds);
    socket.sendTimeout = Milliseconds(options.sendTimeoutSeconds);
    socket.workers = BackendConnections();
    SocketServer server(socket, ServiceHost(options.site, backend, clock));
    net::steady_timer deadline(control);
    AwaitSignals(quit, deadline, server, Milliseconds(options.stopTimeoutSeconds));

    std::exception_ptr failure;
    std::exception_ptr watchFailure;
    {
        const std::jthread serving([&server, &control, &failure] {
            try {
                server.Run();
            } catch (...) {
                failure = std::current_exception();
            }
            control.stop();
        });
        pthread_sigmask(SIG_UNBLOCK, &quitSignals, nullptr);
        // From here on each signal is seen on its own.
        std::cout << "Listening on " << server.Origin() << '\n' << std::flush;
        try {
            control.run();
        } catch (...) {
            // Without its watch over the signals the host could not be stopped.
            watchFailure = std::current_exception();
            server.Cut();
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (watchFailure) std::rethrow_exception(watchFailure);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    const sigset_t quitSignals = quillon::HoldSignals();
    quillon::EndTerminationsInOneLine();
    CLI::App program("Serves Quillon's backend, site, time and reachability check.", "quillon-host");
    try {
        quillon::HostOptions options;
        quillon::Describe(program, options);
        program.parse(argc, argv);
        quillon::Serve(options, quitSignals);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (...) {
        quillon::SayFailure(std::current_exception());
        return EXIT_FAILURE;
    }
}
