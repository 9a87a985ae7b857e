#pragma once

#include <string>
#include <vector>

#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "tests/support/EngineTest.h"

namespace quillon {

/// The engine with every module installed and none started: each service is made when it is first asked for, and no
/// start-up runs. A fixture's constructor may replace bindings with `AsOverride`. Link `test_modules`.
class ModulesTest : public EngineTest {
protected:
    void SetUp() override;

    INavigation& Navigator() { return *container.Resolve<INavigation>(); }
    /// The open routes' paths, oldest first.
    std::vector<std::string> Windows();

    /// The lines of records/<service>.jsonl, from "call" on, after the frames that it takes to write them.
    std::vector<std::string> Recorded(const std::string& service);
};

}  // namespace quillon
