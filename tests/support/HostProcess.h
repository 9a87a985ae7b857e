#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/IFileSystem.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// A real `quillon-host` on a free loopback port, with a new database, and a certificate made for the occasion.
class HostProcess {
public:
    /// `arguments` are added to its command line, such as `{"--site", folder}`.
    explicit HostProcess(std::vector<std::string> arguments = {});

    /// Kills it with no warning.
    void Stop();
    /// Kills it with no warning if it runs, and starts it again on the same port and database.
    void Restart();

    const std::string& Origin() const { return origin_; }
    Path Certificate() const { return folder_ / "certificate.pem"; }
    Path Database() const { return folder_ / "backend.sqlite"; }

    /// The text of a settings file that sends every request of a game to this host.
    std::string SettingsText() const;

private:
    void Start(int port);

    TempDir folder_;
    std::vector<std::string> arguments_;
    std::optional<Process> process_;
    std::string origin_;
};

}  // namespace quillon
