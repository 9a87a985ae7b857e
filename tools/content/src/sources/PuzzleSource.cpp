/*
 * Turns the puzzles' and the tutorial's JSON entries, with their SVG files, into `PuzzleSource`
 * values, and stops at the first fault by throwing. Both readers reject unknown keys first, then
 * let `ReadPicture` fill what the two kinds share. Size, difficulty and grant are added for
 * puzzles only, and the rows of pieces for the tutorial only.
 */
#include "tools/content/src/sources/PuzzleSource.h"

#include "tools/content/src/sources/SourceValue.h"

namespace quillon {
namespace {

constexpr std::string_view TutorialId = "tutorial";
constexpr int MaxSize = 5;

// Palette and accents end up in one list, and `firstAccent` is the index at which the accents
// begin: three colours and one accent give 3. Without accents it equals the list's size. Both
// calls of `add` fill the same list, so an accent that repeats a palette colour is refused as
// well.
PicturePalette ReadPalette(const SourceValue& entry) {
    PicturePalette palette;
    const auto add = [&](const SourceValue& list) {
        for (const SourceValue& item : list.Items()) {
            const std::optional<Color> colour = Color::Parse(item.Text());
            if (!colour || colour->a != 1) item.Refuse(R"(must be an opaque colour such as "#FF7A59")");
            const Pixel pixel = Pixel::From(*colour);
            // Pixels are compared rather than texts, so two spellings of one colour count as a
            // repeat.
            if (std::ranges::count(palette.colours, pixel) > 0) item.Refuse("the colour is listed twice");
            palette.colours.push_back(pixel);
        }
    };
    add(entry["palette"]);
    if (palette.colours.size() < 2) entry["palette"].Refuse("needs at least two colours");
    palette.firstAccent = static_cast<int>(palette.colours.size());
    if (const auto accents = entry.Find("accents")) add(*accents);
    return palette;
}

PuzzleSource ReadPicture(const SourceValue& entry, const std::string& id, const std::filesystem::path& content) {
    const std::filesystem::path picture = content / "pictures" / (id + ".svg");
    return {.id = id,
            .title = entry["title"].Text(),
            .palette = ReadPalette(entry),
            .svg = ReadSource(picture),
            .entryFile = entry.File(),
            .pictureFile = picture};
}

}  // namespace

std::vector<PuzzleSource> ReadPuzzles(const std::filesystem::path& content) {
    std::vector<PuzzleSource> puzzles;
    // The tutorial's id is taken from the start, because its picture is found by id in the same
    // folder as the puzzles' pictures.
    std::set<std::string> ids = {std::string(TutorialId)};
    for (const SourceValue& entry : SourceValue::Load(content / "puzzles.json").Items()) {
        entry.AllowOnly({"id", "title", "size", "difficulty", "checkpoint", "day", "palette", "accents"});
        // `Name` must come before `ReadPicture`, which builds a file path from the id: it bars "/"
        // and ".".
        const std::string id = entry["id"].Name();
        if (!ids.insert(id).second) entry.Refuse(fmt::format(R"(the id "{}" is taken)", id));

        PuzzleSource& puzzle = puzzles.emplace_back(ReadPicture(entry, id, content));
        puzzle.size = entry["size"].Int(1, MaxSize);
        puzzle.difficulty = entry["difficulty"].Int(1, 5);
        if (const auto checkpoint = entry.Find("checkpoint")) puzzle.checkpoint = checkpoint->Int(1);
        if (const auto day = entry.Find("day")) puzzle.day = day->Int(1);
        // Equal answers mean that both grants are given or neither is, and either case is refused.
        if (puzzle.checkpoint.has_value() == puzzle.day.has_value()) {
            entry.Refuse(fmt::format(R"("{}" must be granted by either a "checkpoint" or a "day")", id));
        }
    }
    return puzzles;
}

PuzzleSource ReadTutorial(const std::filesystem::path& content) {
    const SourceValue entry = SourceValue::Load(content / "tutorial.json");
    entry.AllowOnly({"title", "palette", "accents", "pieces"});
    PuzzleSource tutorial = ReadPicture(entry, std::string(TutorialId), content);
    for (const SourceValue& row : entry["pieces"].Items()) tutorial.pieces.push_back(row.Text());
    return tutorial;
}

}  // namespace quillon
