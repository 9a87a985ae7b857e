#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace quillon {

struct EmojiStatusItem {
    /// A built-in sprite's key: a picture takes no memory until it has been drawn.
    std::string sprite;
    /// Shown as it stands, so it is a word that each of the game's languages knows.
    std::string textId;
};

/// The praise that a finished colour may earn.
struct ColorEmojiStatusScriptableObject {
    static constexpr auto Key = "ColorEmojiStatusScriptableObject";

    static ColorEmojiStatusScriptableObject BuiltIn() {
        return {{{"emoji/joy", "Bravo!"},
                 {"emoji/stars", "Wow!"},
                 {"emoji/hearts", "Oooh!"},
                 {"emoji/cool", "Cool!"},
                 {"emoji/wink", "Super!"},
                 {"emoji/party", "Yeah!"}}};
    }

    std::vector<EmojiStatusItem> items;
};

/// The emoji popup's route parameter.
struct ColorCompleteEmojiData {
    Sprite sprite;
    std::string textResult;
};

}  // namespace quillon
