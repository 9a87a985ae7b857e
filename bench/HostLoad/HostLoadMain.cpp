// Puts a real quillon-host under the loads that whoever runs one would meet, on loopback, and prints the figures.

#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/HostLoad/Scenarios.h"
#include "engine/net/Url.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace quillon::load {
namespace {

/// A host of its own on a free port, with a new database.
class LoadedHost {
public:
    LoadedHost(const std::string& program, bool tls) {
        std::vector<std::string> command{program, "--port", "0", "--database", folder_ / "backend.sqlite"};
        if (tls) {
            const auto made =
                Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                         "-days", "1", "-subj", "/CN=Quillon load", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         folder_ / "key.pem", "-out", folder_ / "certificate.pem"})
                    .Wait();
            if (made.status != 0) throw std::runtime_error("Cannot make a certificate: " + made.errors);
            command.insert(command.end(), {"--certificate", folder_ / "certificate.pem", "--key", folder_ / "key.pem"});
            target.caFile = folder_ / "certificate.pem";
        }
        process_.emplace(command);
        constexpr std::string_view Greeting = "Listening on ";
        const std::string line = process_->ReadLine();
        if (!line.starts_with(Greeting)) throw std::runtime_error("The host did not start: " + process_->Wait().errors);
        target.origin = line.substr(Greeting.size());
        const auto url = Url::Parse(target.origin);
        target.host = url->host;
        target.port = *url->port;
    }

    ~LoadedHost() {
        process_->Signal(SIGTERM);
        process_->Wait();
    }

    Target target;

private:
    TempDir folder_;
    std::optional<Process> process_;
};

}  // namespace
}  // namespace quillon::load

int main(int argc, char** argv) {
    using namespace quillon::load;
    CLI::App program("Measures a quillon-host on loopback under slow clients, bursts and a heavy player.",
                     "quillon-host-load");
    std::string host = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillon-host").string();
    bool tls = false;
    program.add_option("--host", host, "The program to measure")->capture_default_str();
    program.add_flag("--tls", tls, "Speak TLS with it");
    program.require_subcommand(1);

    SlowOptions slow;
    int seconds = 30;
    auto* slowCommand = program.add_subcommand("slow", "Slow clients beside a trickle of ordinary requests");
    slowCommand->add_option("--clients", slow.clients)->capture_default_str()->check(CLI::Range(1, 1000));
    slowCommand->add_option("--seconds", seconds)->capture_default_str()->check(CLI::Range(2, 600));
    slowCommand->add_flag("--in-body", slow.inBody, "Slow in the body, not the head");

    int clients = 32;
    int requests = 2000;
    auto* burstCommand = program.add_subcommand("burst", "Many new connections at once");
    burstCommand->add_option("--clients", clients)->capture_default_str()->check(CLI::Range(1, 1000));
    burstCommand->add_option("--requests", requests)->capture_default_str()->check(CLI::Range(1, 1'000'000));

    int readers = 8;
    int samples = 200;
    auto* heavyCommand = program.add_subcommand("heavy", "Another player's data while one of 16 MiB is read");
    heavyCommand->add_option("--readers", readers)->capture_default_str()->check(CLI::Range(1, 100));
    heavyCommand->add_option("--samples", samples)->capture_default_str()->check(CLI::Range(1, 100'000));
    int loadSeconds = 10;
    heavyCommand->add_option("--seconds", loadSeconds, "The least time to sample under load")
        ->capture_default_str()
        ->check(CLI::Range(0, 600));

    try {
        program.parse(argc, argv);
        std::signal(SIGPIPE, SIG_IGN);
        const LoadedHost loaded(host, tls);
        if (slowCommand->parsed()) {
            slow.hold = std::chrono::seconds(seconds);
            SlowClients(loaded.target, slow);
        } else if (burstCommand->parsed()) {
            Burst(loaded.target, clients, requests);
        } else {
            HeavyPlayer(loaded.target, readers, samples, std::chrono::seconds(loadSeconds));
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "quillon-host-load: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
