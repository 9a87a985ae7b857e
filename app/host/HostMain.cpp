#include <csignal>
#include <future>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/host/SocketServer.h"
#include "engine/core/Log.h"
#include "engine/storage/UserFolders.h"
#include "services/hosts/ServiceHost.h"

namespace quillon {
namespace {

struct HostOptions {
    Path database;
    Path site = ShareFolder() / "site";
    Path title = ShareFolder() / "backend/title.json";
    SocketServer::Options socket;
    double deadlineSeconds = std::chrono::duration<double>(SocketServer::Options().deadline).count();
    double sendTimeoutSeconds = std::chrono::duration<double>(SocketServer::Options().sendTimeout).count();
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
        .add_option("--connections", options.socket.mostConnections,
                    "Connections held at once; more are refused with 503")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
}

void Serve(const HostOptions& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    // A client that hangs up before its answer is written must not end the host.
    std::signal(SIGPIPE, SIG_IGN);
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
    std::cout << "Listening on " << server.Origin() << '\n' << std::flush;

    auto serving = std::async(std::launch::async, [&server] {
        const bool stopped = server.Run();
        if (!stopped) kill(getpid(), SIGTERM);
        return stopped;
    });
    int signal = 0;
    sigwait(&quitSignals, &signal);
    do {
        server.Stop();
    } while (serving.wait_for(10ms) != std::future_status::ready);
    if (!serving.get()) throw std::runtime_error("The listening socket failed");
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
    CLI::App program("Serves Quillon's backend, site, time and reachability check.", "quillon-host");
    try {
        quillon::HostOptions options;
        quillon::Describe(program, options);
        program.parse(argc, argv);
        quillon::Serve(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (...) {
        std::cerr << "quillon-host: " << quillon::log::Describe() << '\n';
        return EXIT_FAILURE;
    }
}
