#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/driver/VisibleNodes.h"
#include "engine/core/Log.h"
#include "engine/shell/HeadlessLoop.h"

namespace quillon {

class FileWriter;

/// The whole game with no window and no sound device, on a virtual clock. The same seed, time and calls give the
/// same results. Positions are window pixels from the top left.
class Driver {
public:
    /// The options must be headless ones.
    explicit Driver(const Engine::Options& options, const Game::ExtraBindings& extraBindings = {});

    /// Runs frames of 1/60 s, finishes the writes that they asked for, and answers the errors logged since the last
    /// step.
    std::vector<std::string> Step(int frames);

    void Press(Vec2 pixel) { loop_.Press(pixel); }
    void Move(Vec2 pixel) { loop_.Move(pixel); }
    void Release() { loop_.Release(); }
    void HoldBackKey(int frames = 1) { loop_.HoldKey(Key::Back, frames); }
    void SetFocus(bool focused) { loop_.SetFocus(focused); }

    UtcTime Now() const { return loop_.Clock().UtcNow(); }
    /// Throws rather than leave the years 1 to 9999.
    void MoveClock(Seconds by);
    void SetNetworkUp(bool up);

    /// The open routes' paths, oldest first.
    std::vector<std::string> Windows();
    std::vector<VisibleNode> Tree() { return VisibleNodes(game_.GetEngine().GetScene()); }
    /// Answers the number of draw calls.
    int Shot(const std::filesystem::path& file) { return loop_.Screenshot(file); }

    /// Quits in order. Nothing else may be asked afterwards.
    void Quit() { game_.GetEngine().Quit(); }
    /// Also true when the game has asked to quit by itself.
    bool IsQuitting() { return game_.GetEngine().GetApplication().IsQuitting(); }

    Container& GetContainer() { return game_.GetEngine().GetContainer(); }

private:
    // First, so that it hears the game start.
    log::Capture errors_;
    Game game_;
    HeadlessLoop loop_;
    std::shared_ptr<FileWriter> writer_;
    Subscription urlLog_;
};

}  // namespace quillon
