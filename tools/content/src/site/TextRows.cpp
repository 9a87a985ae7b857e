/*
 * Turns texts.json into JSON rows, each with a text's id and its wording in every language. All
 * required ids are looked up first, so a missing one is reported before any row is built. Each
 * translation must then use the same placeholders as the English text, since a text that lacks
 * one, or has one too many, would not fit the values that are filled in. Ids beyond the required
 * ones are written as well.
 */
#include "tools/content/src/site/TextRows.h"

#include <nlohmann/json.hpp>

#include "tools/content/src/sources/SourceValue.h"

namespace quillon {
namespace {

constexpr std::array RequiredIds = {
    "Appname",
    "lobby/library",
    "lobby/my_gallery",
    "lobby/all_puzzles_complete",
    "gallery_popup/in_progress",
    "gallery_popup/completed",
    "gallery_popup/in_progress_info",
    "gallery_popup/completed_info",
    "preview_popup/btn_continue",
    "preview_popup/btn_replay",
    "preview_popup/btn_back",
    "preview_popup/btn_improve",
    "preview_popup/downloading",
    "preview_exit_popup/title",
    "preview_exit_popup/description",
    "preview_exit_popup/question",
    "improve_popup/picture_completed",
    "improve_popup/continue_play",
    "setting_popup/settings",
    "setting_popup/sound_button",
    "setting_popup/music_button",
    "setting_popup/support_button",
    "setting_popup/select_level_button",
    "puzzle_new",
    "soft_update_popup/title",
    "soft_update_popup/description_panel",
    "soft_update/update_button",
    "force_update_popup/title",
    "force_update_popup/description_panel",
    "force_update/update_button",
    "gameplay_popup/puzzle_complete",
    "gameplay_popup/tooltip",
    "gameplay_popup/tooltip_free",
    "gameplay_popup/tooltip_ad",
    "gameplay_popup/reset_button",
    "connection_lost_popup/title",
    "connection_lost_popup/description",
    "connection_lost_popup/reconnect_button",
};

/// Each "{0}", "{1}", ... of a text.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // The closing brace is left out of what is stored: "{0} of {1}" gives "{0" and "{1", which is
    // enough to compare two texts. As a set it ignores order and repetition, so "{1}: {0}"
    // matches. If no closing brace follows, the piece runs to the end of the text.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

}  // namespace

std::string TextRows(const std::filesystem::path& content) {
    // The one list behind both the keys allowed in an entry and the columns of a row, so a
    // language added here is at once expected of every text.
    const std::vector<std::string> languages = {"en", "de", "es"};
    const SourceValue file = SourceValue::Load(content / "texts.json");
    for (const char* id : RequiredIds) {
        if (!file.Find(id)) file.Refuse(fmt::format(R"(the text "{}" is missing)", id));
    }

    auto rows = nlohmann::json::array();
    for (const auto& [id, entry] : file.Members()) {
        entry.AllowOnly(languages);
        nlohmann::json row = {{"id", id}};
        for (const std::string& language : languages) {
            const std::string text = entry[language].Text();
            // English goes through the same test and always passes it, being compared with itself.
            if (Placeholders(text) != Placeholders(entry["en"].Text())) {
                entry[language].Refuse("its placeholders differ from the English text's");
            }
            row[language] = text;
        }
        rows.push_back(std::move(row));
    }
    return rows.dump();
}

}  // namespace quillon
