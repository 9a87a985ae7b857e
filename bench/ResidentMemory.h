#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillon {

/// A figure of a process's status in kB, such as "VmRSS" (resident now) or "VmHWM" (the most it ever had resident),
/// by its id or "self", in MiB.
inline double StatusMiB(const std::string& process, std::string_view field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error("No " + std::string(field) + " to read of process " + process);
}

/// The memory that a process has resident, by its id or "self", in MiB.
inline double ResidentMiB(const std::string& process = "self") {
    return StatusMiB(process, "VmRSS");
}

}  // namespace quillon
