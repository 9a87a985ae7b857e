/*
 * Puts the game under manual control: HeadlessLoop supplies frames, input and the clock, while
 * services resolved from the container supply the file writes, network state and open windows.
 */
#include "app/driver/Driver.h"

#include <stdexcept>

#include "engine/net/HttpClient.h"
#include "engine/storage/FileWriter.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

// Members are built in declaration order, so `game_` is ready when `loop_` and `writer_` ask for
// its engine and container.
Driver::Driver(const Engine::Options& options, const Game::ExtraBindings& extraBindings)
    : game_(options, extraBindings), loop_(game_.GetEngine()), writer_(GetContainer().Resolve<FileWriter>()) {
    // A warning, so that it shows without --verbose.
    urlLog_ = game_.GetEngine().GetApplication().OnOpenUrl.Subscribe(
        [](const std::string& url) { log::Warning("The driver does not open {}", url); });
}

std::vector<std::string> Driver::Step(int frames) {
    loop_.Step(frames);
    // Flushed before the errors are taken, so that errors logged during the flush belong to this
    // step.
    writer_->Flush();
    return errors_.Take();
}

void Driver::MoveClock(Seconds by) {
    using std::chrono::sys_days;
    const auto target = Now() + by;
    // Checked before the clock moves, so a refused call changes nothing. Year 1 is included, and
    // the first instant of year 10000 is already out.
    const bool inRange = target >= sys_days(1y / 1 / 1) && target < sys_days(10000y / 1 / 1);
    if (!inRange) throw std::out_of_range("The clock stays within the years 1 to 9999");
    loop_.Clock().MoveWallClock(by);
}

void Driver::SetNetworkUp(bool up) {
    GetContainer().Resolve<HttpClient>()->SetOnline(up);
}

std::vector<std::string> Driver::Windows() {
    std::vector<std::string> paths;
    for (const Route& route : GetContainer().Resolve<INavigation>()->OpenWindows()) paths.emplace_back(route.Path);
    return paths;
}

}  // namespace quillon
