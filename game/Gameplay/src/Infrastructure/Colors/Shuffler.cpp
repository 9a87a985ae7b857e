/*
 * Puts a level's colours or pieces in a random order once, stores that order as comma-separated
 * text, and returns the same order on later calls. Both public methods only build a key and hand
 * over to `ShuffleOnce`, which tries the stored order first and shuffles and saves when that
 * fails. The saver types supply the text form of one item, so the same templates serve both kinds.
 */
#include "game/Gameplay/src/Infrastructure/Colors/Shuffler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/formats/ParseNumber.h"
#include "engine/core/formats/Split.h"
#include "game/GameCommon/src/Infrastructure/Extensions/ListExtensions.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

namespace {

// A saver turns one item of a stored order into text and back.

struct ColorSaver {
    using Item = std::string;
    static constexpr std::string_view Noun = "color";

    static std::string Write(const std::string& color) { return color; }
    static std::string Read(std::string_view text) { return std::string(text); }
};

// Colour 3 with shape id "a" is stored as "3:a". Ids must hold neither ':' nor ',', or the text
// will not read back as the same items.
struct ShapesSaver {
    using Item = ShapeData;
    static constexpr std::string_view Noun = "polies";
    static constexpr char Separator = ':';

    static std::string Write(const ShapeData& shape) {
        return fmt::format("{}{}{}", shape.colorIndex, Separator, shape.shapeId);
    }

    static ShapeData Read(std::string_view text) {
        const auto parts = Split(text, Separator);
        // The size is tested before `parts[0]` is parsed, so a missing separator and a malformed
        // number both end as an empty optional and share one error.
        const auto colorIndex = parts.size() < 2 ? std::nullopt : ParseWrittenInt(parts[0]);
        if (!colorIndex) throw std::invalid_argument(fmt::format("\"{}\" is not a colour and a shape", text));
        return {*colorIndex, std::string(parts[1])};
    }
};

template <class Saver>
using ItemsOf = std::vector<typename Saver::Item>;

template <class Saver>
std::optional<ItemsOf<Saver>> GetShuffledConfig(const IPreferences& preferences, const std::string& key) {
    if (!preferences.HasKey(key)) return std::nullopt;
    try {
        const std::string stored = preferences.GetString(key);
        ItemsOf<Saver> items;
        for (const auto text : Split(stored, ',')) items.push_back(Saver::Read(text));
        return items;
    } catch (const std::invalid_argument& error) {
        // An unreadable order is logged and then treated like an absent one, so `ShuffleOnce`
        // replaces it with a fresh one.
        TagLogger::LogError(LogTag::Gameplay, fmt::format("Error while getting shuffled config: {}", error.what()));
        return std::nullopt;
    }
}

template <class Saver>
void SaveShuffledConfig(IPreferences& preferences, const ItemsOf<Saver>& items, const std::string& key) {
    std::vector<std::string> texts;
    std::ranges::transform(items, std::back_inserter(texts), Saver::Write);
    const std::string stored = fmt::format("{}", fmt::join(texts, ","));
    preferences.SetString(key, stored);
    TagLogger::Log(LogTag::Gameplay, fmt::format("Shuffled {} config saved to key '{}': {}", Saver::Noun, key, stored));
}

template <class Saver>
ItemsOf<Saver> ShuffleOnce(ItemsOf<Saver> items, const std::string& key, IPreferences& preferences, Random& random) {
    // The comparison ignores order but counts duplicates: a stored "red,blue,red" fits the items
    // red, red, blue, but not red, blue. A level whose items have changed therefore gets a new
    // order.
    if (auto stored = GetShuffledConfig<Saver>(preferences, key);
        stored && std::ranges::is_permutation(*stored, items)) {
        return std::move(*stored);
    }
    // `items` is this function's own copy, so the caller's list keeps its order.
    ListExtensions::Shuffle(items, random);
    SaveShuffledConfig<Saver>(preferences, items, key);
    return items;
}

}  // namespace

std::vector<std::string> Shuffler::ShuffleColors(std::vector<std::string> originColors,
                                                 const std::string& levelId) const {
    const auto key = fmt::format("{}{}{}", ShuffleKey, ColorKey, levelId);
    return ShuffleOnce<ColorSaver>(std::move(originColors), key, *preferences_, *random_);
}

std::vector<ShapeData> Shuffler::ShuffleShapes(std::vector<ShapeData> shapes, const std::string& levelId) const {
    const auto key = fmt::format("{}{}{}", ShuffleKey, PoliesKey, levelId);
    return ShuffleOnce<ShapesSaver>(std::move(shapes), key, *preferences_, *random_);
}

}  // namespace quillon
