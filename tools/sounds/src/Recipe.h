#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// What the files of content/sounds hold. Times are in seconds.
namespace quillon {

/// One of the sine waves that a note is made of.
struct Partial {
    /// Of the note's frequency.
    double ratio = 1;
    double gain = 1;
    /// At 1 it falls by 60 dB over the note's length; at 2 twice as fast; at 0 not at all.
    double damping = 1;
};
BOOST_DESCRIBE_STRUCT(Partial, (), (ratio, gain, damping))

struct Instrument {
    // The rise at the start of a note and the fade at its end.
    double attack = 0.004;
    double release = 0.02;
    std::vector<Partial> partials;
};
BOOST_DESCRIBE_STRUCT(Instrument, (), (attack, release, partials))

using Instruments = std::map<std::string, Instrument>;

/// A line of notes for one instrument.
struct Phrase {
    std::string instrument;
    /// A word to a step: a note, "C5"; a chord, "C4+E4+G4"; or a rest, ".". A bar line, "|", takes no time. There are
    /// no sharps or flats, so all sounds are in one key.
    std::string notes;
    double start = 0;
    double step = 0.1;
    /// Of each note.
    double length = 0.5;
    double gain = 1;
    /// Each note begins that many semitones away, and slides home in the first quarter of its length.
    double slide = 0;
};
BOOST_DESCRIBE_STRUCT(Phrase, (), (instrument, notes, start, step, length, gain, slide))

struct Recipe {
    std::vector<Phrase> phrases;
    /// Of its loudest tenth of a second, in decibels below full scale.
    double loudness = -20;
    /// How much reverberation there is, from 0 to 1.
    double room = 0;
    /// The length of a loop. What rings on past it is heard at the start.
    double loop = 0;
    /// Samples to the second.
    int rate = 44100;
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (phrases, loudness, room, loop, rate))

}  // namespace quillon
