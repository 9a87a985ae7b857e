#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tools/content/src/BuildContent.h"
#include "tools/content/src/FileSet.h"

namespace quillon {

/// One unit to a cell.
inline std::string SvgOf(std::string_view shapes, int height = 12) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 {}">{}</svg>)", height, shapes);
}

inline std::string RedPicture(std::string_view shapes) {
    return SvgOf(fmt::format(R"(<rect width="12" height="12" fill="red"/>{})", shapes));
}

/// A copy of the shipped content to edit, cut down to two puzzles of one level: "first" and the daily "gift".
class SmallContentTest : public testing::Test {
protected:
    SmallContentTest() {
        std::filesystem::copy(QUILLON_CONTENT_DIR, folders_.content, std::filesystem::copy_options::recursive);
        const std::string common = R"("title": "A & B", "size": 1, "difficulty": 1, "palette": ["#FF0000", "#0000FF"])";
        Write("puzzles.json",
              fmt::format(R"([{{"id": "first", "checkpoint": 1, {0}}}, {{"id": "gift", "day": 7, {0}}}])", common));
        Write("pictures/first.svg", RedPicture(R"(<rect width="6" height="12" fill="blue"/>)"));
        Write("pictures/gift.svg", RedPicture(R"(<rect width="12" height="6" fill="blue"/>)"));
    }

    void Write(const std::string& file, std::string_view text) { WriteIfChanged(folders_.content / file, text); }

    /// Sets the value at a JSON pointer; "null" removes it.
    void Edit(const std::string& file, const std::string& pointer, const std::string& value) {
        auto json = nlohmann::json::parse(ReadIfPresent(folders_.content / file).value());
        const nlohmann::json::json_pointer place(pointer);
        json[place] = nlohmann::json::parse(value);
        if (json[place].is_null()) json[place.parent_pointer()].erase(place.back());
        Write(file, json.dump());
    }

    TempDir temp_;
    BuildFolders folders_{.content = temp_ / "content", .share = temp_ / "share", .work = temp_ / "work"};
};

}  // namespace quillon
