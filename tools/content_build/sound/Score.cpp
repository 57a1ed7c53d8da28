/*
 * Turns the text notation into notes placed in beats. The words of a text become steps on a
 * running beat; chord steps are kept by their start, and line steps become notes whose digits are
 * looked up in the chord sounding at that beat. Voicings must therefore be added before the chords
 * are set, and the chords before a line is read.
 */
#include "content_build/sound/Score.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velmora {
namespace {

/// Lets triplets be written with three decimals.
constexpr double BeatTolerance = 0.005;

struct Step {
    std::string word;
    double start = 0;
    double length = 1;
    float strength = 1;
};

// Dropping the empty parts makes a run of separators count as one, and gives callers words they
// can call `front()` on.
std::vector<std::string> Split(std::string_view text, const char* separators) {
    std::vector<std::string> parts;
    boost::split(parts, text, boost::is_any_of(separators));
    std::erase(parts, "");
    return parts;
}

double PositiveNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. An empty or out-of-range one leaves the value at 0,
    // which fails the same test, as NaN does.
    if (end != text.data() + text.size() || !(value > 0))
        throw std::invalid_argument(fmt::format("\"{}\" is not a positive number", text));
    return value;
}

int PitchOf(std::string_view name) {
    // A letter's place in this string is its distance from C in semitones. A4 gives 12 * 5 + 9 =
    // 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    const auto letter = std::string_view("C.D.EF.G.A.B").find(name.front());
    // All that lies between the first and last characters, so "C10" is refused for its accidental
    // "1": an octave is one digit.
    const std::string_view accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    if (!std::isupper(name.front()) || letter == std::string_view::npos || !std::isdigit(name.back()) ||
        !(accidental.empty() || accidental == "#" || accidental == "b"))
        throw std::invalid_argument(fmt::format("\"{}\" is not a pitch", name));
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
}

/// Cuts the number that follows the mark off the word.
std::optional<double> TakeSuffix(std::string& word, char mark) {
    const auto at = word.find(mark);
    if (at == std::string::npos) return std::nullopt;
    const double value = PositiveNumber(std::string_view(word).substr(at + 1));
    word.resize(at);
    return value;
}

std::vector<Step> ReadSteps(std::string_view text, double beatsPerBar) {
    std::vector<Step> steps;
    double beat = 0;
    double length = 1;
    for (std::string& word : Split(text, " \n")) {
        if (word == "|") {
            // Snapping to the bar stops small errors from adding up. Twelve steps of 0.333 end at
            // 3.996, which is within the tolerance of 4, and the next bar then begins at exactly
            // 4.
            const double bars = std::round(beat / beatsPerBar);
            if (std::abs(beat - bars * beatsPerBar) > BeatTolerance)
                throw std::invalid_argument(fmt::format("bar {} does not have {} beats", bars, beatsPerBar));
            beat = bars * beatsPerBar;
            continue;
        }
        const auto strength = static_cast<float>(TakeSuffix(word, '@').value_or(1));
        length = TakeSuffix(word, ':').value_or(length);
        steps.push_back({word, beat, length, strength});
        beat += length;
    }
    // `ReadLine` relies on this when it takes the last step.
    if (steps.empty()) throw std::invalid_argument("there are no notes");
    return steps;
}

} // namespace

void Score::AddVoicing(const std::string& name, std::string_view pitches) {
    for (const auto& pitch : Split(pitches, " ")) _voicings[name].push_back(PitchOf(pitch));
}

void Score::SetChords(std::string_view text) {
    for (const Step& step : ReadSteps(text, _beatsPerBar)) {
        if (!_voicings.contains(step.word))
            throw std::invalid_argument(fmt::format("there is no voicing \"{}\"", step.word));
        _chordsByStart[step.start] = _voicings.at(step.word);
        // The last chord's end is left as the length of the piece.
        _length = step.start + step.length;
    }
}

std::vector<Note> Score::ReadLine(std::string_view text) const {
    const auto steps = ReadSteps(text, _beatsPerBar);
    const double lineLength = steps.back().start + steps.back().length;
    // A line of 4 beats turns four times in a piece of 16. One longer than the piece rounds to a
    // count that fails the check below.
    const int turns = _length > 0 ? static_cast<int>(std::lround(_length / lineLength)) : 1;
    // Each turn may bring its own rounding error, so the tolerance grows with their number.
    if (_length > 0 && std::abs(turns * lineLength - _length) > turns * BeatTolerance)
        throw std::invalid_argument(fmt::format("a line of {} beats does not fill {}", lineLength, _length));

    std::vector<Note> notes;
    for (int turn = 0; turn < turns; ++turn)
        for (const Step& step : steps) {
            const double start = turn * lineLength + step.start;
            // A rest makes no note, but its length has already moved the later steps. The start
            // counts from the beginning of the piece, so a repeated digit follows the chord of its
            // own turn.
            if (step.word != "-") notes.push_back({start, step.length, step.strength, PitchesOf(step.word, start)});
        }
    return notes;
}

std::vector<int> Score::PitchesOf(const std::string& word, double beat) const {
    std::vector<int> pitches;
    for (const auto& name : Split(word, "+")) {
        // A single digit is a place in the current chord, counted from 1; all else is a pitch by
        // name.
        if (name.size() > 1 || !std::isdigit(name.front())) {
            pitches.push_back(PitchOf(name));
            continue;
        }
        // Finds the first chord that starts later, so the one before it is sounding. The tolerance
        // lets a note at 3.996 take the chord that starts at 4.
        const auto next = _chordsByStart.upper_bound(beat + BeatTolerance);
        // "0" wraps round to a huge index and is refused with the places past the chord's end.
        const std::size_t index = name.front() - '1';
        if (next == _chordsByStart.begin() || index >= std::prev(next)->second.size())
            throw std::invalid_argument(fmt::format("the chord at beat {} has no note {}", beat, name));
        pitches.push_back(std::prev(next)->second[index]);
    }
    return pitches;
}

} // namespace velmora
