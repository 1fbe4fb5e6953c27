/*
 * Builds a twelve-bar swung song as data for renderLoop. One chord progression drives both the
 * bass and the piano, while the tune is parsed from text and the drums repeat a one-bar pattern.
 * The tune, the piano's push and the ride share one swing constant, so their off-beats land
 * together.
 */
#include "Arranging.h"
#include "Instruments.h"
#include "Songs.h"

namespace soundgen::songs {
namespace {

// Must match the bars written in kChords and kTune: notes beyond the loop's length would wrap
// round and sound over its start.
constexpr int kBars = 12;
constexpr int kBeats = 4;
constexpr double kSwing = 0.64;

constexpr const char* kChords =
    "Fmaj7 | Dm7 | Gm7 | C7 | Fmaj7 | Dm7 | Gm7 C7 | Fmaj7 | Bbmaj7 | Am7 D7 | Gm7 | C7";

constexpr const char* kTune =
    "A4:1 C5:1 E5:2 D5:1 C5:1 A4:2 | r:2 F5:1 E5:1 D5:1 C5:1 A4:2 |"
    "Bb4:1 D5:1 F5:1 A5:1 G5:3 F5:1 | E5:2 G5:1 Bb5:1 A5:2 G5:2 |"
    "A5:3 G5:1 F5:1 E5:1 C5:2 | D5:1 F5:1 A5:2 C6:2 A5:1 F5:1 |"
    "G5:1 F5:1 D5:1 Bb4:1 E5:1 G5:1 Bb5:1 G5:1 | A5:4 r:2 C5:1 D5:1 |"
    "F5:2 D5:1 Bb4:1 A5:2 F5:2 | E5:1 G5:1 C6:1 A5:1 F#5:1 A5:1 C6:1 D6:1 |"
    "Bb5:2 A5:1 G5:1 F5:1 D5:1 Bb4:2 | C5:1 E5:1 G5:1 Bb5:1 A5:1 G5:1 E5:1 Bb4:1";

// Walking quarters: root, a chord tone, the fifth, then a half step into the next chord's root.
std::vector<Note> walkingBass(const std::vector<ChordSpan>& chords) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const ChordSpan& span = chords[i];
        const int root = within(span.chord.root, 34);
        // The modulo lets the last chord, C7, lead into the opening Fmaj7, so the bass line also
        // walks across the loop join.
        const int next = within(chords[(i + 1) % chords.size()].chord.root, 34);
        // Comes from below when the next root is higher, otherwise from above: going from 41 to 38
        // gives 39. A repeated root is also approached from above.
        const int approach = next > root ? next - 1 : next + 1;
        if (span.beats >= 4) {
            notes.push_back({span.beat, 0.95, root, 1.0f});
            notes.push_back({span.beat + 1, 0.95, root + span.chord.intervals[1], 0.8f});
            notes.push_back({span.beat + 2, 0.95, root + 7, 0.85f});
            notes.push_back({span.beat + 3, 0.95, approach, 0.8f});
        } else {
            // Spans shorter than four beats have no room for the chord tone and fifth, so the
            // approach note moves up to the second beat.
            notes.push_back({span.beat, 0.95, root, 1.0f});
            notes.push_back({span.beat + 1, 0.95, approach, 0.8f});
        }
    }
    return notes;
}

// Comping on the piano: a long chord on the one, a lighter push on the swung "and" of two.
std::vector<Note> comping(const std::vector<ChordSpan>& chords) {
    std::vector<Note> notes;
    for (const ChordSpan& span : chords) {
        addChord(notes, span.chord, 53, span.beat, span.beats >= 4 ? 1.3 : 1.0, 0.8f);
        // Lands at beat 1.64 of the span, where phrase puts the tune's fourth eighth. Shorter
        // spans skip it.
        if (span.beats >= 4) addChord(notes, span.chord, 53, span.beat + 1 + kSwing, 1.2, 0.55f);
    }
    return notes;
}

}  // namespace

Song tableTwo() {
    const std::vector<ChordSpan> chords = progression(kChords, kBeats);
    const std::vector<Note> tune = phrase(kTune, 0, kBeats, kSwing);
    const double sw = kSwing;

    Song song;
    song.bpm = 108;
    song.bars = kBars;
    song.beatsPerBar = kBeats;
    song.echoBeats = 2.0 / 3.0;
    song.echoFeedback = 0.25f;
    song.roomLevel = 0.4f;
    // The numbers closing each entry are gain, pan, room send and echo send, in Track's field
    // order. Only the vibraphone feeds the echo.
    song.tracks = {
        {band::vibraphone, tune, 0.31f, 0.2f, 0.35f, 0.12f},
        {band::electricPiano, comping(chords), 0.145f, -0.25f, 0.3f, 0.0f},
        {band::uprightBass, walkingBass(chords), 0.28f, -0.05f, 0.05f, 0.0f},
        {band::ride,
         everyBar(kBars, kBeats,
                  {{0, 0.6f}, {1, 0.9f}, {1 + sw, 0.5f}, {2, 0.6f}, {3, 0.9f}, {3 + sw, 0.5f}}),
         0.3f, 0.35f, 0.15f, 0.0f},
        {band::brush, everyBar(kBars, kBeats, {{1, 0.9f}, {3, 1.0f}}), 0.5f, -0.1f, 0.25f, 0.0f},
        {band::closedHat, everyBar(kBars, kBeats, {{1, 0.7f}, {3, 0.7f}}), 0.38f, 0.25f, 0.1f,
         0.0f},
        {band::kick, everyBar(kBars, kBeats, {{0, 0.8f}, {2, 0.6f}}), 0.45f, 0.0f, 0.0f, 0.0f},
    };
    return song;
}

}  // namespace soundgen::songs
