#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace quillon {

/// The memory that a process has resident, by its id or "self", in MiB.
inline double ResidentMiB(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("No memory to read of process " + process);
}

}  // namespace quillon
