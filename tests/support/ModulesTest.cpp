/*
 * Installs the modules before each test, and reads back open routes and recorded calls.
 */
#include "tests/support/ModulesTest.h"

#include "app/Modules.h"
#include "tests/support/Recorded.h"

namespace quillon {

void ModulesTest::SetUp() {
    // GoogleTest calls this after the fixture's constructor, so bindings made there come first.
    InstallModules(container);
}

std::vector<std::string> ModulesTest::Windows() {
    std::vector<std::string> paths;
    for (const Route& route : Navigator().OpenWindows()) paths.emplace_back(route.Path);
    return paths;
}

std::vector<std::string> ModulesTest::Recorded(const std::string& service) {
    Step(2);
    return ReadRecords(dataFolder.Path(), service);
}

}  // namespace quillon
