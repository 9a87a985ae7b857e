#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace quillon::load {

/// The kernel's count of connections that found the listen queue full, over the whole machine; -1 when unknown.
long ListenOverflows();

/// A process's memory, in MiB: resident now, and the most it ever had resident.
struct Memory {
    double resident = 0;
    double peak = 0;

    static Memory Of(int process);
    std::string Text() const;
};

/// The processor time that `process` has taken so far, its own and the system's for it, in seconds.
double CpuSeconds(int process);

/// The most memory that `process` had resident, in MiB, sampled every 100 ms until `until`.
double HighestResident(int process, std::chrono::steady_clock::time_point until);

/// The client ports of the loopback connections to `hostPort` whose end at the host is open or still opening, as the
/// system's table of TCP sockets shows them. A connection leaves once the host has closed its end, even while the
/// client has its last bytes unread, and one that the host dropped from a full listen queue was never seen by it.
std::set<int> HeldPorts(int hostPort);

inline bool HostHolds(int hostPort, int clientPort) {
    return HeldPorts(hostPort).contains(clientPort);
}

/// A socket of the host's end of a loopback connection, in whatever state but listening: also one that the host has
/// closed with some of its answer still to send, or one that waits out the end of a connection closed in order.
struct HostSocket {
    int clientPort = 0;
    std::string state;       ///< as `ss` names it, such as "FIN-WAIT-1"
    std::size_t queued = 0;  ///< bytes written and not yet acknowledged
};

std::vector<HostSocket> HostSockets(int hostPort);

/// Such as "nothing", or "1000 in FIN-WAIT-1 with 334.1 MiB queued".
std::string Describe(const std::vector<HostSocket>& sockets);

/// The memory that the system's TCP sockets hold over the whole machine, in pages (`/proc/net/sockstat`); -1 when
/// unknown.
long TcpMemoryPages();

}  // namespace quillon::load
