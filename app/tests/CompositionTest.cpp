/*
 * Looks up a fixed list of names in the fixture's container and checks that each gives a container
 * distinct from the root and from the others, and the same one when asked again.
 */
#include <set>

#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using CompositionTest = ModulesTest;

TEST_F(CompositionTest, EveryModuleHasASubContainerOfItsOwnUnderItsName) {
    // The downloadable content and the ads share "AdvertisementModule", and nobody asks for it.
    const char* const names[] = {"CoreModuleContainer",
                                 "Helpers",
                                 "Navigation",
                                 "Navigation subcontainer",
                                 "AudioModule",
                                 "LocalizationService",
                                 "ErrorsModule",
                                 "GameCommon",
                                 "Configurations",
                                 "ProjectItems",
                                 "ProjectItemsModule",
                                 "AntiFraudModule",
                                 "UserProfile",
                                 "GameplayModule",
                                 "TutorialGameplayModule",
                                 "Lobby",
                                 "SplashModule",
                                 "DailyReward",
                                 "CurrencyAnimator",
                                 "IconsContainer",
                                 "AnalyticsModule",
                                 "FirebaseAnalyticsModule",
                                 "CrashlyticsModule",
                                 "Consent",
                                 "NotificationModule",
                                 "AppTrackingTransparencyModule",
                                 "DebugPanel"};
    // Starting with the root's own address makes a name that resolves back to the root fail like a
    // duplicate.
    std::set<const Container*> seen{&container};
    for (const char* name : names) {
        const auto sub = container.TryResolve<Container>(name);
        // Stops the test at the first name that resolves to nothing, since the checks below need a
        // real container.
        ASSERT_TRUE(sub) << name;
        // `second` is false when the address is already in the set, so two names that share one
        // container fail at the later of them.
        EXPECT_TRUE(seen.insert(sub.get()).second) << name;
        // A container built anew for each request would pass the checks above but fail here.
        EXPECT_EQ(container.Resolve<Container>(name), sub) << name;
    }
}

}  // namespace
}  // namespace quillon
