#include <algorithm>

#include "Arranging.h"
#include "Instruments.h"
#include "Songs.h"

namespace soundgen::songs {
namespace {

constexpr int kBars = 8;
constexpr int kBeats = 4;
constexpr double kBpm = 112;

constexpr const char* kChords = "D | Bm7 | G | A7 | D | F#m | G | Em7 A7";

constexpr const char* kTune =
    "F#5:1 A5:1 r:1 A5:1 B5:1 A5:1 F#5:2 | D5:1 F#5:1 r:1 E5:1 D5:2 B4:2 |"
    "G5:1 B5:1 r:1 B5:1 D6:1 B5:1 G5:2 | A5:3 G5:1 F#5:1 E5:1 C#5:2 |"
    "F#5:1 A5:1 r:1 A5:1 D6:1 C#6:1 B5:1 A5:1 | C#6:1 A5:1 F#5:1 A5:1 C#6:2 r:1 B5:1 |"
    "B5:1 G5:1 E5:1 G5:1 B5:1 D6:1 B5:2 | A5:2 G5:1 E5:1 C#5:1 E5:1 G5:1 A5:1";

// Short notes let go early so the tune skips along; held ones keep most of their length.
std::vector<Note> detached(std::vector<Note> notes) {
    for (Note& n : notes) n.beats = n.beats <= 0.5 ? 0.32 : n.beats - 0.12;
    return notes;
}

const Chord& chordAt(const std::vector<ChordSpan>& chords, double beat) {
    for (const ChordSpan& span : chords)
        if (beat < span.beat + span.beats) return span.chord;
    return chords.back().chord;
}

// A ukulele strum: down-strokes sweep up from the lowest string, up-strokes catch the top three
// coming back. Down on one, down-up through the middle, the first "and" left out for the bounce.
std::vector<Note> strumming(const std::vector<ChordSpan>& chords) {
    struct Stroke {
        double beat;
        bool down;
        float velocity;
    };
    constexpr Stroke kPattern[] = {{0, true, 1.0f},    {1, true, 0.7f},  {1.5, false, 0.55f},
                                   {2.5, false, 0.6f}, {3, true, 0.75f}, {3.5, false, 0.55f}};
    constexpr double kSpread = 0.012 * kBpm / 60;  // 12 ms between strings, in beats
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (std::size_t s = 0; s < std::size(kPattern); ++s) {
            const Stroke& stroke = kPattern[s];
            const double at = bar * kBeats + stroke.beat;
            const double next = s + 1 < std::size(kPattern) ? kPattern[s + 1].beat : kBeats;
            std::vector<int> strings = voicing(chordAt(chords, at), 62);
            std::sort(strings.begin(), strings.end());
            if (!stroke.down) {
                std::reverse(strings.begin(), strings.end());
                strings.resize(std::min<std::size_t>(strings.size(), 3));
            }
            for (std::size_t i = 0; i < strings.size(); ++i)
                notes.push_back({at + kSpread * static_cast<double>(i),
                                 next - stroke.beat - kSpread * static_cast<double>(i), strings[i],
                                 stroke.velocity * (1.0f - 0.06f * i)});
        }
    return notes;
}

// Root on one, fifth on three, each with a light octave pickup after it: a two-step bounce.
std::vector<Note> bounceBass(const std::vector<ChordSpan>& chords) {
    std::vector<Note> notes;
    for (const ChordSpan& span : chords) {
        const int root = within(span.chord.root, 38);
        notes.push_back({span.beat, 0.7, root, 1.0f});
        notes.push_back({span.beat + 1.5, 0.3, root + 12, 0.55f});
        if (span.beats >= 4) {
            notes.push_back({span.beat + 2, 0.7, root + 7, 0.85f});
            notes.push_back({span.beat + 3.5, 0.3, root + 12, 0.5f});
        }
    }
    return notes;
}

// In the second half a music box answers the tune from above, walking down the chord over the
// end of each bar.
std::vector<Note> musicBoxAnswers(const std::vector<ChordSpan>& chords) {
    std::vector<Note> notes;
    for (int bar = kBars / 2; bar < kBars; ++bar) {
        const double at = bar * kBeats;
        std::vector<int> tones = voicing(chordAt(chords, at + 2.5), 86);
        std::sort(tones.rbegin(), tones.rend());
        notes.push_back({at + 2.5, 0.5, tones[0], 0.8f});
        notes.push_back({at + 3, 0.5, tones[1], 0.6f});
        notes.push_back({at + 3.5, 0.5, tones[2], 0.7f});
    }
    return notes;
}

// Sixteenths on the shaker leaning on each off-beat eighth; the bar's last one lifts a little
// into the next bar.
std::vector<Note> shakerSixteenths() {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (int s = 0; s < 4 * kBeats; ++s) {
            const float velocity = s % 4 == 2 ? 0.9f : s % 4 == 0 || s == 15 ? 0.4f : 0.3f;
            notes.push_back({bar * kBeats + 0.25 * s, 0.25, 60, velocity});
        }
    return notes;
}

}  // namespace

Song menu() {
    const std::vector<ChordSpan> chords = progression(kChords, kBeats);
    const std::vector<Note> tune = detached(phrase(kTune, 0, kBeats));

    Song song;
    song.bpm = kBpm;
    song.bars = kBars;
    song.beatsPerBar = kBeats;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.28f;
    song.roomLevel = 0.38f;
    song.tracks = {
        {band::flute, tune, 0.3f, 0.1f, 0.3f, 0.2f},
        {band::musicBox, musicBoxAnswers(chords), 0.2f, 0.35f, 0.35f, 0.25f},
        {band::ukulele, strumming(chords), 0.58f, -0.3f, 0.2f, 0.0f},
        {band::roundBass, bounceBass(chords), 0.36f, 0.0f, 0.0f, 0.0f},
        {band::kick, everyBar(kBars, kBeats, {{0, 1.0f}, {2, 0.8f}}), 0.26f, 0.0f, 0.0f, 0.0f},
        {band::fingerSnap, everyBar(kBars, kBeats, {{1, 0.9f}, {3, 1.0f}}), 1.1f, 0.2f, 0.3f, 0.0f},
        {band::shaker, shakerSixteenths(), 0.4f, 0.35f, 0.1f, 0.0f},
    };
    return song;
}

}  // namespace soundgen::songs
