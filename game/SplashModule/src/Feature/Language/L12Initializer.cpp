/*
 * Picks the interface language once, stores it in the profile and applies it. InitializeL12() can
 * be reached from the detached wait or by a direct call; whichever comes first stores the choice,
 * and the other finds it and applies it again.
 */
#include "game/SplashModule/src/Feature/Language/L12Initializer.h"

#include <algorithm>

#include "engine/tasks/Waits.h"

namespace quillon {

Task<> L12Initializer::InitializeAsync() {
    co_await WaitUntil([this] { return userProfile_->Inited() && configurationsManager_->Inited(); });
    InitializeL12();
}

void L12Initializer::InitializeL12() {
    GenericData data = userProfile_->GetGenericData();
    if (!data.userInterfaceLanguage) {
        data.userInterfaceLanguage = ChooseLanguage();
        userProfile_->SetGenericData(data);
    }
    l12_->TrySetLocalization(*data.userInterfaceLanguage);
}

std::string L12Initializer::ChooseLanguage() const {
    const std::vector<std::string> offered = l12_->GetAllLanguages();
    const std::string locale = application_->SystemLocale();
    // Goes from the exact locale to the bare language: "pt-BR" tries "pt-BR", then "pt". Without a
    // hyphen, find() gives npos and both names are the same.
    for (const std::string& name : {locale, locale.substr(0, locale.find('-'))}) {
        if (std::ranges::find(offered, name) != offered.end() && l12_->CultureExists(name)) return name;
    }
    return "en";
}

}  // namespace quillon
