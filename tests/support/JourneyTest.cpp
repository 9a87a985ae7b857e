/*
 * Plays the game through a driver that each launch makes anew and each quit destroys, while the
 * options, the data folder and the error capture live on. A launch must come first, as stepping,
 * finding and tapping use the driver without asking whether it is there. Waits go through
 * `StepUntil`, and lookups read the tree as it is now, so a node found before a step may be out of
 * date after it.
 */
#include "tests/support/JourneyTest.h"

#include <cmath>

#include <fmt/ranges.h>

#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Recorded.h"

namespace quillon {

JourneyTest::JourneyTest() : options(HeadlessOptions(dataFolder.Path())) {
    options.application = Game::Identity();
}

void JourneyTest::TearDown() {
    Quit();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

void JourneyTest::Launch() {
    Quit();
    // The options and extra bindings are handed over here, so a test must change them before it
    // launches.
    driver.emplace(options, extraBindings);
}

void JourneyTest::Quit() {
    if (!driver) return;
    // Has to be read while the driver still lives.
    options.headless->now = driver->Now();
    ++options.headless->seed;
    driver.reset();
}

void JourneyTest::StartGame() {
    Launch();
    FinishStartUp();
}

void JourneyTest::AnswerConsent(bool accept) {
    Tap(accept ? "ConsentDialogue/Card/Content/Accept" : "ConsentDialogue/Card/Content/Decline");
    StepUntil("the consents", [this] { return Get<IConsentService>()->IsInitialized(); });
}

void JourneyTest::FinishStartUp() {
    const auto consent = Get<IConsentService>();
    // Ends on either outcome: an answer already saved, or a dialogue that asks for one.
    StepUntil("the consent flow", [&] { return consent->IsInitialized() || Find("ConsentDialogue/Card"); });
    if (!consent->IsInitialized()) AnswerConsent();
    StepUntil("the loading screen to close", [this] { return !IsOpen(NavigationRoutes::LobbyLoading); });
}

void JourneyTest::StepFor(Seconds time) {
    Step(static_cast<int>(std::lround(time / HeadlessLoop::Frame)));
}

void JourneyTest::StepUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == 120 * 60) {
            // A parameterised test's name has a slash.
            std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // A slash would make the name a path into a folder that `ScreenshotPath` does not
            // create.
            std::ranges::replace(test, '/', '-');
            Screenshot("waited-in-vain-" + test);
            throw std::runtime_error(
                fmt::format("Waited in vain for {}, with {} open", what, fmt::join(driver->Windows(), ", ")));
        }
        Step();
    }
}

void JourneyTest::StepUntilOpen(Route route) {
    StepUntil(route.Path, [&] { return IsOpen(route); });
}

bool JourneyTest::CollectLobbyGifts() {
    for (const auto& [popup, button] : {std::pair(NavigationRoutes::DailyRewardPopup, "Footer/Collect"),
                                        std::pair(NavigationRoutes::ReceiveNewPuzzlePopUp, "Collect"),
                                        std::pair(NavigationRoutes::CompletePuzzlePopup, "Controls/Collect")}) {
        if (!IsOpen(popup)) continue;
        // An open popup whose button cannot be pressed yet is passed over, and a later call tries
        // it again.
        if (const auto node = Find(button); node && node->button.value_or(false)) {
            Tap(node->rect.Center());
            return true;
        }
    }
    return false;
}

void JourneyTest::StepUntilLobbyTakes(std::string_view what, const std::function<bool()>& condition) {
    int steady = 0;
    StepUntil(what, [&] {
        // A tap or an unmet condition starts the count again, so it takes 61 good checks in a row.
        // The condition is not asked after a tap.
        steady = !CollectLobbyGifts() && condition() ? steady + 1 : 0;
        return steady > 60;
    });
}

bool JourneyTest::IsOpen(Route route) {
    return std::ranges::count(driver->Windows(), route.Path) > 0;
}

std::vector<std::string> JourneyTest::Recorded(const std::string& service) {
    Step(2);
    return ReadRecords(options.dataFolder, service);
}

bool JourneyTest::CanPress(std::string_view name) {
    const auto node = Find(name);
    return node && node->button.value_or(false);
}

std::optional<VisibleNode> JourneyTest::Find(std::string_view name) {
    // The slash keeps the match to whole parts of the path: "Play" finds "Card/Play" but not
    // "Card/AutoPlay".
    const std::string ending = fmt::format("/{}", name);
    std::optional<VisibleNode> topmost;
    for (auto& node : driver->Tree()) {
        // Each match replaces the one before, so the last in the tree's order wins.
        if (node.path == name || node.path.ends_with(ending)) topmost = std::move(node);
    }
    return topmost;
}

bool JourneyTest::ShowsText(std::string_view text) {
    return std::ranges::any_of(driver->Tree(), [text](const VisibleNode& node) { return node.text == text; });
}

void JourneyTest::Tap(Vec2 pixel) {
    driver->Press(pixel);
    Step();
    driver->Release();
    Step();
}

void JourneyTest::Tap(std::string_view name) {
    std::optional<VisibleNode> node;
    StepUntil(name, [&] {
        node = Find(name);
        // An empty `button` differs from false, so a node that is no button passes at once,
        // whereas `CanPress` turns it down.
        return node && node->button != false;
    });
    Tap(node->rect.Center());
}

int JourneyTest::Screenshot(const std::string& name) {
    return driver->Shot(ScreenshotPath(name));
}

}  // namespace quillon
