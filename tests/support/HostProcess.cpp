/*
 * Runs a host program as a child process that tests can stop and restart. The constructor makes a
 * short-lived key and certificate with openssl and starts the host, whose first line of output
 * gives the origin that the settings text and a restart build on. The folder outlasts a stop, so a
 * restarted host finds the same database and certificate.
 */
#include "tests/support/HostProcess.h"

#include <csignal>

#include <fmt/format.h>

#include "engine/net/Url.h"

namespace quillon {

HostProcess::HostProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    const auto made = Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                               "-nodes", "-days", "1", "-subj", "/CN=Quillon test", "-addext",
                               "subjectAltName=IP:127.0.0.1", "-keyout", folder_ / "key.pem", "-out", Certificate()})
                          .Wait();
    if (made.status != 0) throw std::runtime_error("Cannot make a certificate: " + made.errors);
    // Port 0 asks for any free port, and the greeting tells which one it became.
    Start(0);
}

void HostProcess::Stop() {
    if (!process_) return;
    process_->Signal(SIGKILL);
    process_->Wait();
    process_.reset();
}

void HostProcess::Restart() {
    Stop();
    // The origin survives the stop, so its port can be asked for again.
    Start(*Url::Parse(origin_)->port);
}

std::string HostProcess::SettingsText() const {
    // Doubled braces come out as single ones.
    return fmt::format(R"({{
        "backend": {{"address": "{0}"}},
        "configuration": {{"address": "{0}"}},
        "contentStorage": {{"address": "{0}"}},
        "reachability": {{"address": "{0}/ping"}},
        "timeSource": {{"address": "{0}/time"}},
        "network": {{"caFile": "{1}"}}}})",
                       origin_, Certificate().string());
}

void HostProcess::Start(int port) {
    std::vector<std::string> command{QUILLON_HOST_PROGRAM, "--port", std::to_string(port), "--database", Database()};
    command.insert(command.end(), {"--certificate", Certificate(), "--key", folder_ / "key.pem"});
    command.insert(command.end(), arguments_.begin(), arguments_.end());
    process_.emplace(command);

    constexpr std::string_view Greeting = "Listening on ";
    // Waiting for the greeting means that the host listens by the time the constructor or
    // `Restart` returns.
    const std::string line = process_->ReadLine();
    if (!line.starts_with(Greeting)) throw std::runtime_error("The host did not start: " + process_->Wait().errors);
    origin_ = line.substr(Greeting.size());
}

}  // namespace quillon
