/*
 * Runs the game in a window, keeping `game` alive until the loop has returned.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/shell/WindowLoop.h"

int main(int argc, char** argv) {
    using namespace quillon;
    return RunProgram(Program::Game, argc, argv, [](const Engine::Options& options) {
        Game game(options);
        WindowLoop(game.GetEngine()).Run();
    });
}
