/*
 * Starts the game with title data that names a minimum version, a recommended version and a store
 * link, and checks which update popup opens. The data is set before each launch, as start-up goes
 * by it. A minimum above the game's version halts start-up under a popup that stays, a recommended
 * one above it gives a popup that can be closed, and without a link neither opens.
 */
#include "tests/journeys/StartUpJourney.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::HasSubstr;

class UpdatePopupsTest : public StartUpJourney {
protected:
    static constexpr auto Link = "https://store.quillon.invalid/new";

    void RequireVersions(std::string_view minimum, std::string_view recommended, std::string_view link = Link) {
        SetTitleData(
            fmt::format(R"("minimumClientVersion": "{}", "recommendedClientVersion": "{}", "clientUpgradeUrl": "{}")",
                        minimum, recommended, link));
    }

    void ExpectUpdateLeadsToTheStore() {
        // Capturing has to begin before the tap, as the link is looked for among the warnings
        // logged from here on.
        log::Capture lines(log::Level::Warning);
        Tap("Update");
        EXPECT_THAT(lines.Take(), Contains(HasSubstr(Link)));
    }

    void TapBesideTheCard() { Tap(Vec2(270, 900)); }
};

TEST_F(UpdatePopupsTest, AMinimumAboveOursStopsStartUpForGood) {
    RequireVersions("900.1", "900.2");
    Launch();
    AnswerConsent();
    StepUntilOpen(NavigationRoutes::ForceUpdatePopup);
    StepFor(1s);
    Screenshot("update-required");
    EXPECT_TRUE(ShowsText("Time to update"));

    ExpectUpdateLeadsToTheStore();
    TapBesideTheCard();
    driver->HoldBackKey();
    StepFor(20s);
    EXPECT_THAT(driver->Windows(),
                testing::ElementsAre(NavigationRoutes::LobbyLoading.Path, NavigationRoutes::ForceUpdatePopup.Path));
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("force update popup shown")).Times(1));
}

TEST_F(UpdatePopupsTest, ARecommendedOneStaysAboveTheGameUntilItIsClosed) {
    // The minimum equals the game's own version and so is met, which leaves the recommended 900 to
    // open the popup.
    RequireVersions(options.application.version, "900");
    options.application.locale = "de";
    const std::function<void()> waysToClose[] = {[this] { Tap("Card/Close"); }, [this] { TapBesideTheCard(); },
                                                 [this] { driver->HoldBackKey(3); }};
    for (const auto& close : waysToClose) {
        StartGame();
        Screenshot("update-available");
        EXPECT_TRUE(ShowsText("Update verfügbar"));
        ExpectUpdateLeadsToTheStore();
        EXPECT_TRUE(IsOpen(NavigationRoutes::UpdatePopup));
        close();
        StepFor(1s);
        EXPECT_FALSE(IsOpen(NavigationRoutes::UpdatePopup));
    }
    // One report for each of the three launches, so the record runs on across them.
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("skipable update popup shown")).Times(3));
}

TEST_F(UpdatePopupsTest, WithNoLinkNoVersionIsCompared) {
    RequireVersions("900", "900", "");
    StartGame();
    EXPECT_FALSE(IsOpen(NavigationRoutes::ForceUpdatePopup) || IsOpen(NavigationRoutes::UpdatePopup));
}

}  // namespace
}  // namespace quillon
