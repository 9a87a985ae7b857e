#include "bench/HostLoad/KernelFigures.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "bench/ResidentMemory.h"

namespace quillon::load {
namespace {

/// The port of an address of the TCP table, such as "0100007F:1F90".
int PortOf(const std::string& address) {
    const auto colon = address.find(':');
    return colon == std::string::npos ? -1 : std::stoi(address.substr(colon + 1), nullptr, 16);
}

/// The states of the TCP table, by their number there.
std::string StateName(int state) {
    static constexpr std::array<std::string_view, 12> Names{"?",          "ESTAB",      "SYN-SENT",  "SYN-RECV",
                                                            "FIN-WAIT-1", "FIN-WAIT-2", "TIME-WAIT", "UNCONN",
                                                            "CLOSE-WAIT", "LAST-ACK",   "LISTEN",    "CLOSING"};
    return std::string(state > 0 && state < std::ssize(Names) ? Names[static_cast<std::size_t>(state)] : "?");
}

}  // namespace

long ListenOverflows() {
    std::ifstream netstat("/proc/net/netstat");
    std::string names;
    std::string values;
    while (std::getline(netstat, names) && std::getline(netstat, values)) {
        if (!names.starts_with("TcpExt:")) continue;
        std::istringstream nameWords(names);
        std::istringstream valueWords(values);
        std::string name;
        std::string value;
        while (nameWords >> name && valueWords >> value) {
            if (name == "ListenOverflows") return std::stol(value);
        }
    }
    return -1;
}

Memory Memory::Of(int process) {
    const std::string id = std::to_string(process);
    return {.resident = StatusMiB(id, "VmRSS"), .peak = StatusMiB(id, "VmHWM")};
}

std::string Memory::Text() const {
    return fmt::format("resident {:.1f} MiB, peak {:.1f} MiB", resident, peak);
}

double CpuSeconds(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold spaces; utime and stime are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(std::min(line.rfind(')') + 1, line.size())));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double HighestResident(int process, std::chrono::steady_clock::time_point until) {
    constexpr std::chrono::milliseconds Interval{100};
    const std::string id = std::to_string(process);
    double highest = ResidentMiB(id);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(Interval);
        highest = std::max(highest, ResidentMiB(id));
    }
    return highest;
}

std::vector<HostSocket> HostSockets(int hostPort) {
    constexpr int Listening = 10;
    std::vector<HostSocket> sockets;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;
        words >> slot >> local >> remote >> state >> queues;
        const int number = std::stoi(state, nullptr, 16);
        if (PortOf(local) != hostPort || number == Listening) continue;
        sockets.push_back({.clientPort = PortOf(remote),
                           .state = StateName(number),
                           .queued = std::stoul(queues.substr(0, queues.find(':')), nullptr, 16)});
    }
    return sockets;
}

std::set<int> HeldPorts(int hostPort) {
    std::set<int> ports;
    for (const auto& socket : HostSockets(hostPort)) {
        if (socket.state == "ESTAB" || socket.state == "SYN-RECV") ports.insert(socket.clientPort);
    }
    return ports;
}

std::string Describe(const std::vector<HostSocket>& sockets) {
    std::map<std::string, std::pair<int, std::size_t>> byState;
    for (const auto& socket : sockets) {
        auto& [count, queued] = byState[socket.state];
        ++count;
        queued += socket.queued;
    }
    std::string text;
    for (const auto& [state, figures] : byState) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{} in {}", figures.first, state);
        if (figures.second > 0)
            text += fmt::format(" with {:.1f} MiB queued", static_cast<double>(figures.second) / (1 << 20U));
    }
    return text.empty() ? "nothing" : text;
}

long TcpMemoryPages() {
    std::ifstream sockstat("/proc/net/sockstat");
    std::string line;
    while (std::getline(sockstat, line)) {
        if (!line.starts_with("TCP:")) continue;
        const auto at = line.find(" mem ");
        return at == std::string::npos ? -1 : std::stol(line.substr(at + 5));
    }
    return -1;
}

}  // namespace quillon::load
