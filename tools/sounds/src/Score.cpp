/*
 * Turns the text of a phrase into timed frequencies, splitting it into words and each word into
 * the notes of a chord.
 */
#include "tools/sounds/src/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quillon {
namespace {

double HertzOf(const std::string& name) {
    // A letter's place is its distance from C in semitones. For C5, 0 - 9 gives -9, and 440 * 2^(1
    // - 9/12) is about 523 Hz.
    constexpr std::string_view Semitones = "C D EF G A B";
    const std::size_t semitone = name.size() == 2 ? Semitones.find(name[0]) : Semitones.npos;
    if (semitone == Semitones.npos || name[1] < '1' || name[1] > '8') {
        throw std::invalid_argument("\"" + name + "\" is not a note from C1 to B8");
    }
    const double aboveA = static_cast<double>(semitone) - Semitones.find('A');
    return 440 * std::exp2(name[1] - '4' + aboveA / 12);
}

}  // namespace

std::vector<Note> ReadNotes(const Phrase& phrase) {
    std::vector<Note> notes;
    std::istringstream words(phrase.notes);
    int steps = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // Counted before the test for a rest, so that a rest still takes up its step.
        const double time = phrase.start + phrase.step * steps++;
        if (word == ".") continue;
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) notes.push_back({time, HertzOf(name)});
    }
    return notes;
}

}  // namespace quillon
