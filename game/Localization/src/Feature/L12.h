/*
 * Declares the text service behind `IL12`. Its state is the id of the current language and a list
 * of offered languages taken at construction; the texts themselves stay in the shared collection
 * and are looked up on each call.
 */
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "game/Localization/src/Feature/LanguagesAsset.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Localization/src/Infrastructure/LocalizationCollection.h"

namespace quillon {

class L12 final : public IL12 {
public:
    /// The key of the `LanguagesAsset` among the built-in resources.
    static constexpr auto LanguagesObjectName = "Localization";
    // In force until `TrySetLocalization` first succeeds, whether or not the list of offered
    // languages contains it.
    static constexpr auto DefaultLanguage = "en";

    L12(std::shared_ptr<LocalizationCollection> localizationCollection, const std::shared_ptr<Resources>& resources);

    std::optional<Culture> GetCurrentLanguageCulture() const override { return FindCulture(currentLanguageID_); }
    std::string CurrentLanguageID() const override { return currentLanguageID_; }

    std::string operator[](std::string_view textId) const override;
    std::string Format(std::string_view textId, const std::vector<std::string>& arguments) const override;
    std::optional<std::string> InLanguage(std::string_view textId, std::string_view languageId) const override;

    bool TrySetLocalization(std::string_view languageId) override;
    std::vector<std::string> GetAllLanguages() const override { return languagesAsset_.Languages; }
    bool CultureExists(std::string_view name) const override { return FindCulture(name).has_value(); }

private:
    std::optional<std::string> LookUp(std::string_view languageId, std::string_view textId) const;

    std::shared_ptr<LocalizationCollection> localizationCollection_;
    // A copy: registering another asset later does not change what this object offers.
    LanguagesAsset languagesAsset_;
    // Changed only by `TrySetLocalization`, after its checks, so a refused language leaves it as
    // it was.
    std::string currentLanguageID_ = DefaultLanguage;
};

}  // namespace quillon
