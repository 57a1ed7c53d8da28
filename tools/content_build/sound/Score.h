#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Pitches that sound together, in semitones with 69 for A4. Times are in beats.
struct Note {
    double start = 0;
    double length = 0;
    float strength = 1;
    std::vector<int> pitches;
};

/// Reads the notation of `docs/sound.md`. Faults in it are thrown as `std::invalid_argument`.
class Score {
public:
    /// Bar lines are checked against `beatsPerBar`.
    explicit Score(double beatsPerBar) : _beatsPerBar(beatsPerBar) {}

    /// Gives a name to a chord's pitches, such as "C3 G3 E4".
    void AddVoicing(const std::string& name, std::string_view pitches);

    /// Sets the progression, written in the voicings' names, and with it the length of the piece.
    void SetChords(std::string_view text);

    /// Zero for a piece without chords.
    double Length() const { return _length; }

    /// A line that is shorter than the piece repeats to its end.
    std::vector<Note> ReadLine(std::string_view text) const;

private:
    std::vector<int> PitchesOf(const std::string& word, double beat) const;

    double _beatsPerBar;
    double _length = 0;
    std::map<std::string, std::vector<int>> _voicings;
    std::map<double, std::vector<int>> _chordsByStart;
};

} // namespace velmora
