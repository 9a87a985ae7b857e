#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"

namespace quillon {

struct Polyomino : ConfiguredItem<Polyomino> {
    std::vector<Vec2> layout;
};
BOOST_DESCRIBE_STRUCT(Polyomino, (IdentifiedItem), (layout))

/// Published with the rest, though a level's pieces take their shapes from its shape ids.
class PolyominoesCollection : public ConfigurationCollection<PolyominoesCollection, Polyomino> {
public:
    std::string ConfigName() const override { return "PolyominoesCollection"; }
};

}  // namespace quillon
