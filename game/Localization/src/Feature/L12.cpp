/*
 * Finds texts by id and language. `operator[]`, `Format` and `InLanguage` all end in `LookUp`,
 * which fetches the row and then picks the member of `Localization` whose name matches the
 * language id. The first two use the current language, which `TrySetLocalization` changes before
 * it tells the listeners.
 */
#include "game/Localization/src/Feature/L12.h"

#include <algorithm>

#include <fmt/args.h>

#include "engine/core/formats/Utf8.h"

namespace quillon {
namespace {

/// A language id is in lower case by now: no other names a culture.
std::string ColumnName(std::string_view languageId) {
    // "pt-br" becomes "ptbr", since the name of a C++ member can hold no hyphen.
    std::string name(languageId);
    std::erase(name, '-');
    return name;
}

std::optional<std::string> Column(const Localization& row, std::string_view name) {
    using Columns = boost::describe::describe_members<Localization, boost::describe::mod_public>;
    // Stays empty both when no member has this name and when the member holds no text. Inherited
    // members are not searched, so the row's own id cannot pass for a text.
    std::optional<std::string> text;
    boost::mp11::mp_for_each<Columns>([&](auto column) {
        if (name == column.name) text = row.*column.pointer;
    });
    return text;
}

/// Labels are laid out from the left, so a text that reads from the right is handed over backwards.
std::string GetRtlText(std::string_view text) {
    // Whole code points are reversed, not bytes, which would break every character longer than one
    // byte.
    auto characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

}  // namespace

// Without a registered asset the list is empty rather than the struct's default one, and
// `TrySetLocalization` then refuses every language.
L12::L12(std::shared_ptr<LocalizationCollection> localizationCollection, const std::shared_ptr<Resources>& resources)
    : localizationCollection_(std::move(localizationCollection)),
      languagesAsset_(
          resources->Registered<LanguagesAsset>(LanguagesObjectName).value_or(LanguagesAsset{.Languages = {}})) {}

std::string L12::operator[](std::string_view textId) const {
    return LookUp(currentLanguageID_, textId).value_or("");
}

std::string L12::Format(std::string_view textId, const std::vector<std::string>& arguments) const {
    std::string text = (*this)[textId];
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments) store.push_back(argument);
    try {
        // Throws when a place has no argument, as {1} with a single one; the text is then returned
        // with its braces untouched.
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        log::Warning("Localization with id {} cannot be formatted: {}", textId, error.what());
        return text;
    }
}

std::optional<std::string> L12::InLanguage(std::string_view textId, std::string_view languageId) const {
    // The culture is checked first because "ptbr" would match a column although it names no
    // culture.
    return CultureExists(languageId) ? LookUp(languageId, textId) : std::nullopt;
}

bool L12::TrySetLocalization(std::string_view languageId) {
    const auto& offered = languagesAsset_.Languages;
    if (std::ranges::find(offered, languageId) == offered.end() || !CultureExists(languageId)) {
        log::Warning("This language {} does not exist", languageId);
        return false;
    }
    // Set before the event, so that listeners already read the new language. Choosing the current
    // language again raises the event too.
    currentLanguageID_ = languageId;
    OnChangeLanguage.Raise();
    return true;
}

// An empty id or a missing row gives an empty text, while a row without this language gives
// nullopt; `InLanguage` passes that difference on.
std::optional<std::string> L12::LookUp(std::string_view languageId, std::string_view textId) const {
    if (textId.empty()) {
        log::Warning("Language ID or Text ID is null");
        return "";
    }
    const auto row = localizationCollection_->GetItemById(textId);
    if (!row) {
        log::Warning("Localization with id {} not found", textId);
        return "";
    }
    const std::string column = ColumnName(languageId);
    const auto text = Column(*row, column);
    return text && column == "ar" ? GetRtlText(*text) : text;
}

}  // namespace quillon
