/*
 * Lists a folder's fonts by name at construction, and opens each file when `Get` or `Find` first
 * needs it.
 */
#include "engine/render/text/FontLibrary.h"

#include <stdexcept>

#include <fmt/format.h>

namespace quillon {

FontLibrary::FontLibrary(std::filesystem::path folder, FontOpener open)
    : folder_(std::move(folder)), open_(std::move(open)) {
    if (!open_) return;
    std::error_code missing;  // Reported by `Get`, with the font that was wanted.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, missing)) {
        // The null pointer marks a font that is not open yet.
        if (entry.path().extension() == ".ttf") fonts_.try_emplace(entry.path().stem());
    }
}

Font& FontLibrary::Get(std::string_view name) {
    const auto found = fonts_.find(name);
    if (found == fonts_.end()) throw std::runtime_error(fmt::format("No font \"{}\" in {}", name, folder_.string()));
    // If the opener throws, the entry stays null and the next `Get` tries again.
    if (!found->second) found->second = std::make_unique<Font>(open_(folder_ / (found->first + ".ttf")));
    return *found->second;
}

Font* FontLibrary::Find(char32_t character, Font& preferred) {
    if (preferred.Face().Has(character)) return &preferred;
    // Goes by name and opens fonts on the way, so a character that none has opens them all.
    for (const auto& entry : fonts_) {
        if (Font& font = Get(entry.first); font.Face().Has(character)) return &font;
    }
    return nullptr;
}

}  // namespace quillon
