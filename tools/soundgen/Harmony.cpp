/*
 * Turns note names and chord symbols into numbers the arranging code can use. Note names and chord
 * roots share one parser, which reports how many characters it took so that the caller can read
 * the rest as an octave or a chord quality. progression splits a line into bars and chords with
 * times in beats, and bad text throws instead of being skipped.
 */
#include "Harmony.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// Sets `used` to 1 or 2, the characters read. The final wrap keeps the result in 0 to 11: Cb gives
// -1 and becomes 11, B# gives 12 and becomes 0.
int pitchClassOf(std::string_view text, std::size_t& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw std::invalid_argument("bad note name: " + std::string(text));
    int pc = kLetters[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return (pc + 12) % 12;
}

// The pieces are views into `text`, so it must outlive them. Runs of spaces yield no empty words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace

int noteNumber(std::string_view name) {
    std::size_t used = 0;
    const int pc = pitchClassOf(name, used);
    const std::string_view octave = name.substr(used);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
        throw std::invalid_argument("bad note name: " + std::string(name));
    // Octaves start at C and C0 is 12, so C4 is 12 * 5 + 0 = 60.
    return 12 * (octave[0] - '0' + 1) + pc;
}

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Chord parseChord(std::string_view symbol) {
    std::size_t used = 0;
    Chord chord;
    chord.root = pitchClassOf(symbol, used);
    const std::string_view quality = symbol.substr(used);
    if (quality.empty())
        chord.intervals = {0, 4, 7};
    else if (quality == "m")
        chord.intervals = {0, 3, 7};
    else if (quality == "7")
        chord.intervals = {0, 4, 7, 10};
    else if (quality == "maj7")
        chord.intervals = {0, 4, 7, 11};
    else if (quality == "m7")
        chord.intervals = {0, 3, 7, 10};
    else
        throw std::invalid_argument("unknown chord: " + std::string(symbol));
    return chord;
}

// % keeps the sign in C++, so both values are first brought into 0 to 11. For G (7) above 58,
// whose class is 10, the step is 9 and the result 67.
int within(int pitchClass, int low) {
    const int pc = ((pitchClass % 12) + 12) % 12;
    const int lowPc = ((low % 12) + 12) % 12;
    return low + (pc - lowPc + 12) % 12;
}

// Notes keep the order of the intervals, not of pitch: F major from 58 gives 65, 69, 60.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) notes.push_back(within(chord.root + interval, low));
    return notes;
}

std::vector<ChordSpan> progression(std::string_view bars, int beatsPerBar) {
    std::vector<ChordSpan> spans;
    double barStart = 0;
    std::size_t from = 0;
    while (from <= bars.size()) {
        std::size_t to = bars.find('|', from);
        if (to == std::string_view::npos) to = bars.size();
        const std::vector<std::string_view> symbols = words(bars.substr(from, to - from));
        // A blank bar takes no time, so a closing '|' adds nothing. "Em Am" in a four-beat bar
        // gives two spans of 2 beats.
        if (!symbols.empty()) {
            const double each =
                static_cast<double>(beatsPerBar) / static_cast<double>(symbols.size());
            for (std::size_t i = 0; i < symbols.size(); ++i)
                spans.push_back(
                    {barStart + each * static_cast<double>(i), each, parseChord(symbols[i])});
            barStart += beatsPerBar;
        }
        // Steps past the '|', or past the end of the text after the last bar, which ends the loop.
        from = to + 1;
    }
    return spans;
}

}  // namespace soundgen
