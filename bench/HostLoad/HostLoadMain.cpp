// Puts a real quillon-host under the loads that whoever runs one would meet, on loopback, and prints the figures.

#include <csignal>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "bench/HostLoad/Scenarios.h"
#include "engine/net/Url.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace quillon::load {
namespace {

/// A host of its own on a free port, with a new database.
class LoadedHost {
public:
    /// Passes `deadline` on, when given; without it the host keeps its own, which the target takes to be 10 s.
    /// `arguments` go to the host as they are.
    LoadedHost(const std::string& program, bool tls, std::optional<double> deadline,
               const std::vector<std::string>& arguments) {
        std::vector<std::string> command{program, "--port", "0", "--database", folder_ / "backend.sqlite"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (deadline) {
            command.insert(command.end(), {"--deadline", fmt::format("{}", *deadline)});
            target.deadline = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(*deadline));
        }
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
        target.process = process_->Id();
    }

    /// A host that a case has ended already is only reaped.
    ~LoadedHost() {
        process_->Signal(SIGTERM);
        process_->Wait();
    }

    Target target;

private:
    TempDir folder_;
    std::optional<Process> process_;
};

/// A crowd of idle connections needs a descriptor each, and so does the host, which inherits the limit.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// A site of one file of `megabytes` MiB, "/big".
class BigSite {
public:
    explicit BigSite(int megabytes) {
        std::ofstream(folder_ / "big") << std::string(static_cast<std::size_t>(megabytes) << 20U, 'q');
    }

    std::vector<std::string> Arguments() const { return {"--site", folder_.Path()}; }

private:
    TempDir folder_;
};

/// An option of a subcommand, its default shown and its range checked.
template <class Value>
void Bounded(CLI::App& command, const std::string& name, Value& value, Value low, Value high,
             const std::string& about = "") {
    command.add_option(name, value, about)->capture_default_str()->check(CLI::Range(low, high));
}

/// The same for a time given in whole seconds.
void BoundedSeconds(CLI::App& command, const std::string& name, std::chrono::seconds& value, int low, int high,
                    const std::string& about = "") {
    const auto set = [&value](int seconds) { value = std::chrono::seconds(seconds); };
    command.add_option_function<int>(name, set, about)
        ->default_str(std::to_string(value.count()))
        ->check(CLI::Range(low, high));
}

/// The largest file of the site that `program`, a quillon-host, serves by default, as a path to ask for.
std::string LargestSiteFile(const std::string& program) {
    const auto site = std::filesystem::path(program).parent_path().parent_path() / "share" / "quillon" / "site";
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(site)) {
        if (entry.is_regular_file() && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    }
    if (largest.empty()) throw std::runtime_error("No site beside the host: " + site.string());
    return "/" + std::filesystem::relative(largest, site).generic_string();
}

}  // namespace
}  // namespace quillon::load

int main(int argc, char** argv) {
    using namespace quillon::load;
    CLI::App program(
        "Measures a quillon-host on loopback under slow clients, bursts, a heavy player, idle crowds, hostile "
        "requests, clients that read slowly or not at all, and TLS handshakes left half-way.",
        "quillon-host-load");
    std::string host = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillon-host").string();
    bool tls = false;
    program.add_option("--host", host, "The program to measure")->capture_default_str();
    program.add_flag("--tls", tls, "Speak TLS with it");
    std::optional<double> deadline;
    program.add_option("--deadline", deadline, "The host's --deadline, in seconds; its own (10) when not given")
        ->check(CLI::Range(0.1, 3600.0));
    program.require_subcommand(1);

    SlowOptions slow;
    auto* slowCommand = program.add_subcommand("slow", "Slow clients beside a trickle of ordinary requests");
    Bounded(*slowCommand, "--clients", slow.clients, 1, 1000);
    BoundedSeconds(*slowCommand, "--seconds", slow.hold, 2, 600);
    slowCommand->add_flag("--in-body", slow.inBody, "Slow in the body, not the head");

    int clients = 32;
    int requests = 2000;
    auto* burstCommand = program.add_subcommand("burst", "Many new connections at once");
    Bounded(*burstCommand, "--clients", clients, 1, 1000);
    Bounded(*burstCommand, "--requests", requests, 1, 1'000'000);

    int readers = 8;
    int samples = 200;
    std::chrono::seconds least{10};
    auto* heavyCommand = program.add_subcommand("heavy", "Another player's data while one of 16 MiB is read");
    Bounded(*heavyCommand, "--readers", readers, 1, 100);
    Bounded(*heavyCommand, "--samples", samples, 1, 100'000);
    BoundedSeconds(*heavyCommand, "--seconds", least, 0, 600, "The least time to sample under load");

    IdleOptions idle;
    auto* idleCommand = program.add_subcommand("idle", "Pings beside a crowd of connections that send nothing");
    Bounded(*idleCommand, "--connections", idle.connections, 1, 15'000);
    BoundedSeconds(*idleCommand, "--seconds", idle.most, 1, 3600, "The longest the crowd is watched");

    auto* hostileCommand =
        program.add_subcommand("hostile", "A huge head, two lengths, a broken header, huge bodies, bad framing");

    UnreadOptions unread;
    auto* unreadCommand = program.add_subcommand("unread", "Clients that ask for 16 MiB and never read it");
    Bounded(*unreadCommand, "--clients", unread.clients, 1, 200);
    BoundedSeconds(*unreadCommand, "--hold", unread.hold, 1, 600, "Seconds the answers go unread");
    BoundedSeconds(*unreadCommand, "--after", unread.after, 0, 600, "Seconds after they go to read the memory again");

    ReaderOptions reader;
    auto* readerCommand = program.add_subcommand("reader", "A client that reads 8 MiB slowly, and one that stops");
    Bounded(*readerCommand, "--rate", reader.bytesPerSecond, 1'000, 100'000'000, "The slow reader's bytes a second");

    HandshakeOptions handshake;
    auto* handshakeCommand =
        program.add_subcommand("handshake", "TLS clients that stop half-way through their hello, or after it");
    Bounded(*handshakeCommand, "--clients", handshake.clients, 1, 4000);

    StopOptions stop;
    int megabytes = 8;
    auto* stopCommand = program.add_subcommand("stop", "SIGTERM while readers take a large site file slowly");
    Bounded(*stopCommand, "--readers", stop.readers, 1, 5000);
    Bounded(*stopCommand, "--rate", stop.bytesPerSecond, 1'000, 100'000'000, "Each reader's bytes a second");
    Bounded(*stopCommand, "--megabytes", megabytes, 1, 64, "The file's size in MiB");
    BoundedSeconds(*stopCommand, "--serving", stop.serving, 1, 600,
                   "Seconds they are measured while served, and after the signal");
    BoundedSeconds(*stopCommand, "--most", stop.most, 1, 600, "The longest the host is waited for after it");

    PaceOptions pace;
    int paceMegabytes = 2;
    auto* pacedCommand = program.add_subcommand(
        "paced", "Readers that take a site file at 5 and 10 KB/s, from a plain host and a TLS one side by side");
    pacedCommand->add_option("--rates", pace.rates, "Each reader's bytes a second, one a rate on each host")
        ->capture_default_str()
        ->check(CLI::Range(1'000, 100'000'000));
    Bounded(*pacedCommand, "--megabytes", paceMegabytes, 1, 64, "The file's size in MiB");
    Bounded(*pacedCommand, "--buffer", pace.receiveBuffer, 0, 64 << 20U,
            "Each reader's receive buffer in bytes; 0 for the system's own");
    BoundedSeconds(*pacedCommand, "--most", pace.most, 1, 3600, "The longest the readers are watched");

    UntakenOptions untaken;
    int mostConnections = 0;
    auto* untakenCommand =
        program.add_subcommand("untaken", "Clients that ask for the site's largest picture and never read it");
    Bounded(*untakenCommand, "--clients", untaken.clients, 1, 5000);
    Bounded(*untakenCommand, "--connections", mostConnections, 0, 1'000'000,
            "The host's --connections; its own when 0");
    BoundedSeconds(*untakenCommand, "--most", untaken.most, 1, 600, "The longest the clients are watched");

    try {
        program.parse(argc, argv);
        const bool plainOnly = hostileCommand->parsed() || unreadCommand->parsed() || readerCommand->parsed() ||
                               stopCommand->parsed() || untakenCommand->parsed();
        if (tls && plainOnly) {
            throw std::invalid_argument(
                "--tls does not go with hostile, unread, reader, stop or untaken, whose clients speak plain HTTP");
        }
        if (tls && pacedCommand->parsed()) throw std::invalid_argument("paced speaks plain HTTP and TLS already");
        if (!tls && handshakeCommand->parsed()) throw std::invalid_argument("handshake needs --tls");
        std::signal(SIGPIPE, SIG_IGN);
        RaiseDescriptorLimit();
        std::optional<BigSite> site;
        if (stopCommand->parsed()) site.emplace(megabytes);
        if (pacedCommand->parsed()) site.emplace(paceMegabytes);
        auto arguments = site ? site->Arguments() : std::vector<std::string>();
        if (mostConnections > 0) arguments.insert(arguments.end(), {"--connections", std::to_string(mostConnections)});
        const LoadedHost loaded(host, tls, deadline, arguments);
        if (pacedCommand->parsed()) {
            const LoadedHost secure(host, true, deadline, arguments);
            PacedReaders(loaded.target, secure.target, "/big", pace);
        } else if (untakenCommand->parsed()) {
            UntakenAnswers(loaded.target, LargestSiteFile(host), untaken);
        } else if (slowCommand->parsed()) {
            SlowClients(loaded.target, slow);
        } else if (burstCommand->parsed()) {
            Burst(loaded.target, clients, requests);
        } else if (heavyCommand->parsed()) {
            HeavyPlayer(loaded.target, readers, samples, least);
        } else if (idleCommand->parsed()) {
            IdleCrowd(loaded.target, idle);
        } else if (hostileCommand->parsed()) {
            HostileRequests(loaded.target);
        } else if (unreadCommand->parsed()) {
            UnreadAnswers(loaded.target, unread);
        } else if (handshakeCommand->parsed()) {
            StalledHandshakes(loaded.target, handshake);
        } else if (readerCommand->parsed()) {
            SlowReaders(loaded.target, reader);
        } else {
            StopUnderReaders(loaded.target, "/big", stop);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "quillon-host-load: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
