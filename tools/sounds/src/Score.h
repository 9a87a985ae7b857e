#pragma once

#include <vector>

#include "tools/sounds/src/Recipe.h"

namespace quillon {

struct Note {
    double time = 0;
    double hertz = 0;
};

/// Throws `std::invalid_argument`, naming a word that is no note.
std::vector<Note> ReadNotes(const Phrase& phrase);

}  // namespace quillon
