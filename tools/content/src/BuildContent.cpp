/*
 * Runs the whole build in one pass. The sources and text rows are read first, then the tutorial
 * and the puzzles are drawn and cut, and their levels fill the last two collections. One
 * rasteriser serves all of this, across threads, and finally draws the contact sheet. Only then
 * are pictures, configs and tutorial sprites mirrored into the share folder.
 */
#include "tools/content/src/BuildContent.h"

#include <future>
#include <thread>

#include "tools/content/src/ContactSheet.h"
#include "tools/content/src/FileSet.h"
#include "tools/content/src/levels/LevelFigures.h"
#include "tools/content/src/levels/LevelRules.h"
#include "tools/content/src/site/ConfigFiles.h"
#include "tools/content/src/site/PictureFiles.h"
#include "tools/content/src/site/PuzzleRows.h"
#include "tools/content/src/site/RewardRows.h"
#include "tools/content/src/site/TextRows.h"

namespace quillon {
namespace {

// `MirrorFiles` deletes what it was not given, so none of these three folders may lie inside
// another, and each gets all its files in a single call.
constexpr std::string_view ConfigsFolder = "site/configs/quillon/prod";
constexpr std::string_view PicturesFolder = "site/dlc-prod/quillon";
constexpr std::string_view TutorialFolder = "resources/sprites/pictures";
// Names the variant of the reward rows and is also passed to the schedule rows, so both must use
// this one constant.
constexpr std::string_view DailyWeekVariant = "first-week";

/// Several at a time, as drawing is most of the work. Results and the first refusal come in the sources' order.
std::vector<BuiltPuzzle> BuildPuzzles(std::span<const PuzzleSource> sources, Rasteriser& rasteriser) {
    // `hardware_concurrency` may return 0 when the count is unknown, and then no puzzle would ever
    // start.
    const std::size_t atOnce = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<BuiltPuzzle>> started;
    std::vector<BuiltPuzzle> built;
    while (built.size() < sources.size()) {
        // Keeps a window of unfinished puzzles. With 4 at once, puzzles 0 to 3 start, and puzzle 4
        // starts once the result of 0 is collected, even if 1 finished earlier.
        while (started.size() < std::min(sources.size(), built.size() + atOnce)) {
            const PuzzleSource& source = sources[started.size()];
            // `std::async` copies its arguments, so the rasteriser needs `std::ref` to stay
            // shared. If a `get` below throws, the futures' destructors wait for the running
            // tasks, so none outlives the rasteriser.
            started.push_back(std::async(std::launch::async, BuildPuzzle, source, std::ref(rasteriser)));
        }
        built.push_back(started[built.size()].get());
    }
    return built;
}

/// Sprites are drawn smoothed, so this pixel picture is stored enlarged.
FileSet TutorialFiles(const BuiltPuzzle& tutorial) {
    // The factor is a whole number: a side of 12 cells gives 864 / 12 = 72, and a side that does
    // not divide 864 is rounded down.
    const RasterImage pixels = tutorial.pixels.ToImage(FinalPictureSize / tutorial.pixels.side);
    return {{"tutorial_pixel.png", EncodePng(pixels)}, {"tutorial_final.png", tutorial.finalPicture.png}};
}

}  // namespace

BuildReport BuildContent(const BuildFolders& folders) {
    const PuzzleSource tutorialSource = ReadTutorial(folders.content);
    const std::vector<PuzzleSource> sources = ReadPuzzles(folders.content);
    const std::vector<SegmentSource> segments = ReadSegments(folders.content);
    std::vector<ConfigVariant> collections = {
        {.config = "JourneyLevelsCollection", .content = JourneyRows(folders.content, sources)},
        {.config = "DailyRewardCollection",
         .name = std::string(DailyWeekVariant),
         .content = DailyWeekRows(folders.content, sources)},
        {.config = "DailyRewardSchedulerCollection", .content = DailyScheduleRows(DailyWeekVariant)},
        {.config = "LocalizationCollection", .content = TextRows(folders.content)},
        // The game takes these two and reads neither.
        {.config = "PolyominoesCollection", .content = "[]"},
        {.config = "ProgressRewardCollection", .content = "[]"},
    };

    Rasteriser rasteriser(folders.work / "drawings");
    const BuiltPuzzle tutorial = BuildPuzzle(tutorialSource, rasteriser);
    CheckTutorialLevel(tutorial.levels.front(), tutorialSource.entryFile);
    const std::vector<BuiltPuzzle> puzzles = BuildPuzzles(sources, rasteriser);
    collections.push_back({.config = "PuzzleCollection", .content = PuzzleRows(puzzles)});
    collections.push_back({.config = "LevelCollection", .content = LevelRows(tutorial, puzzles)});

    std::vector<BuiltPuzzle> everything = {tutorial};
    everything.insert(everything.end(), puzzles.begin(), puzzles.end());
    WriteIfChanged(folders.work / "contact-sheet.png", DrawContactSheet(everything, rasteriser));
    // Has to follow the contact sheet, which is the last drawing of the run.
    rasteriser.DropUnused();

    LevelFigures figures;
    for (const BuiltPuzzle& puzzle : everything) figures.Add(puzzle.levels);
    BuildReport report{.figures = figures.ToString(), .picturesDrawn = rasteriser.DrawnCount()};
    // Writing to `share` starts here, after the reading, the level checks and the contact sheet,
    // so a refusal from any of those leaves the folder as it was.
    report.filesWritten += MirrorFiles(PictureFiles(puzzles), folders.share / PicturesFolder);
    report.filesWritten += MirrorFiles(ConfigFiles(segments, collections), folders.share / ConfigsFolder);
    report.filesWritten += MirrorFiles(TutorialFiles(tutorial), folders.share / TutorialFolder);
    return report;
}

}  // namespace quillon
