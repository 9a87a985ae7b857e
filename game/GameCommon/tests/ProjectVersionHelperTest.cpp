/*
 * Checks whether the application's version is below a given one, comparing dotted parts from the
 * left.
 */
#include <gtest/gtest.h>

#include "engine/shell/Application.h"
#include "game/GameCommon/src/Feature/StartUp/ProjectVersionHelper.h"

namespace quillon {
namespace {

TEST(ProjectVersionHelperTest, ComparesPartByPartAsNumbers) {
    // Missing or empty parts count as zero: "1.2" equals "1.2.0", and "1.0.5" is below "1..6"
    // because 5 < 6. Text, a huge number or an empty version gives false.
    const struct {
        const char* ours;
        const char* theirs;
        bool below;
    } cases[] = {{"1.2", "1.2.0", false},         {"1.2", "1.2.1", true},  {"1.10.0", "1.9.9", false},
                 {"2.0", "2.0.beta", false},      {"1.0.5", "1..6", true}, {"1.2.1", "1.2", false},
                 {"1.0", "99999999999.1", false}, {"1.0", "", false}};
    for (const auto& [ours, theirs, below] : cases) {
        const auto application = std::make_shared<Application>(Application::Info{.version = ours}, "");
        EXPECT_EQ(ProjectVersionHelper({}, {}, application).AppVersionLessThen(theirs), below) << ours << " " << theirs;
    }
}

}  // namespace
}  // namespace quillon
