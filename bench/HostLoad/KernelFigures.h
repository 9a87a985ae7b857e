#pragma once

#include <chrono>
#include <string>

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

/// The most memory that `process` had resident, in MiB, sampled every 100 ms until `until`.
double HighestResident(int process, std::chrono::steady_clock::time_point until);

/// Whether the host still holds the connection from `clientPort` to its `hostPort` on loopback, as the system's table
/// of TCP sockets shows it; false once the host has closed its end, even while the client has its last bytes unread.
bool HostHolds(int hostPort, int clientPort);

}  // namespace quillon::load
