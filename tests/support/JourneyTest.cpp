#include "tests/support/JourneyTest.h"

#include <cmath>

#include "tests/support/EngineTest.h"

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
    driver.emplace(options, extraBindings);
}

void JourneyTest::Quit() {
    if (!driver) return;
    options.headless->now = driver->Now();
    ++options.headless->seed;
    driver.reset();
}

void JourneyTest::StepFor(Seconds time) {
    Step(static_cast<int>(std::lround(time / HeadlessLoop::Frame)));
}

void JourneyTest::StepUntil(std::string_view what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == 120 * 60) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
        Step();
    }
}

std::optional<VisibleNode> JourneyTest::Find(std::string_view name) {
    const std::string ending = fmt::format("/{}", name);
    std::optional<VisibleNode> topmost;
    for (auto& node : driver->Tree()) {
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
        return node && node->button != false;
    });
    Tap(node->rect.Center());
}

int JourneyTest::Screenshot(const std::string& name) {
    return driver->Shot(ScreenshotPath(name));
}

}  // namespace quillon
