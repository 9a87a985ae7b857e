#include "tests/support/ModulesTest.h"

#include <fstream>

#include "app/Modules.h"

namespace quillon {

void ModulesTest::SetUp() {
    InstallModules(container);
}

std::vector<std::string> ModulesTest::Windows() {
    std::vector<std::string> paths;
    for (const Route& route : Navigator().OpenWindows()) paths.emplace_back(route.Path);
    return paths;
}

std::vector<std::string> ModulesTest::Recorded(const std::string& service) {
    Step(2);
    std::ifstream file(dataFolder / "records" / (service + ".jsonl"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find("\"call\"")));
    return lines;
}

}  // namespace quillon
