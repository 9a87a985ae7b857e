#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "app/driver/Commands.h"

int main(int argc, char** argv) {
    using namespace quillon;
    // A reader that goes away ends the run in order, as the end of input does.
    std::signal(SIGPIPE, SIG_IGN);
    return RunProgram(Program::Driver, argc, argv, [](const Engine::Options& options) {
        Driver driver(options);
        ServeCommands(driver, std::cin, std::cout);
    });
}
