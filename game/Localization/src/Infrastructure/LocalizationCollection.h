/*
 * Defines the row type of the text table, with one optional column per language, and the
 * collection that loads such rows.
 */
#pragma once

#include <optional>

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"

namespace quillon {

/// One text, in each language that it has been written in.
struct Localization : ConfiguredItem<Localization> {
    std::optional<std::string> en, uk, zhcn, fr, de, it, es, esmx, pl, pt, ptbr, ru, tr, ja, zh, ko, ar, hi;
};
// `L12` finds a column by these names at run time, so a new language has to be added here as well
// as to the members.
BOOST_DESCRIBE_STRUCT(Localization, (IdentifiedItem),
                      (en, uk, zhcn, fr, de, it, es, esmx, pl, pt, ptbr, ru, tr, ja, zh, ko, ar, hi))

class LocalizationCollection : public ConfigurationCollection<LocalizationCollection, Localization> {
public:
    std::string ConfigName() const override { return "LocalizationCollection"; }
};

}  // namespace quillon
