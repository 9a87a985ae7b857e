/*
 * Reads recorded lines back from a data folder; a file that cannot be opened gives an empty list.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quillon {

/// The lines of records/<service>.jsonl, from "call" on.
inline std::vector<std::string> ReadRecords(const std::filesystem::path& dataFolder, const std::string& service) {
    std::ifstream file(dataFolder / "records" / (service + ".jsonl"));
    std::vector<std::string> lines;
    // Each line must hold the key, or `substr` throws `std::out_of_range`.
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find("\"call\"")));
    return lines;
}

}  // namespace quillon
