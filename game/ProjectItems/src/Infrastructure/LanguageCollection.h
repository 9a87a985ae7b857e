#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace quillon {

struct Language {
    std::string id;
    Sprite sprite;
};

/// The built-in resource of the languages' pictures.
struct LanguageCollection {
    static constexpr auto ResourcePath = "Collections/LanguageCollection";

    std::vector<Language> languages;
};

}  // namespace quillon
