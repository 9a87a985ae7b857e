/*
 * Reads the three folders from the command line, passes them to `BuildContent` and prints its
 * report. An exception from the build becomes one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "tools/content/src/BuildContent.h"

int main(int argc, char** argv) {
    quillon::BuildFolders folders;
    CLI::App app("Turns Quillon's content into the site and the built-in pictures.");
    app.add_option("--content", folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--share", folders.share, "Receives site/ and resources/")->required();
    app.add_option("--work", folders.work, "Receives the contact sheet and what is kept for the next run")->required();
    // On a bad option or --help this macro returns from main with CLI11's own exit code, so
    // nothing is built.
    CLI11_PARSE(app, argc, argv);

    try {
        const quillon::BuildReport report = quillon::BuildContent(folders);
        fmt::print("{}\n{} pictures drawn, {} files written\n", report.figures, report.picturesDrawn,
                   report.filesWritten);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
