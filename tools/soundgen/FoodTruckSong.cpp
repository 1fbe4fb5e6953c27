/*
 * Writes a twelve-bar tune in four-four as text and turns it into a Song of mixed tracks. The
 * chord line becomes timed spans, from which the bass and the off-beat stabs are both derived, so
 * changing a chord moves them together. The melody is written out separately and has to be kept in
 * tune with the chords by hand. Drums come from patterns repeated bar by bar.
 */
#include "Arranging.h"
#include "Instruments.h"
#include "Songs.h"

namespace soundgen::songs {
namespace {

// Must match the number of bars in kChords and kTune, as the drums and the song length follow this
// count and not the text.
constexpr int kBars = 12;
constexpr int kBeats = 4;

constexpr const char* kChords = "C | Am | F | G | C | Am | F | G | F | G | Em Am | Dm G";

// Lengths in each bar add up to 8 over four beats, so one unit is half a beat. An edited bar must
// keep that sum.
constexpr const char* kTune =
    "E5:1 G5:1 r:1 G5:1 A5:1 G5:1 E5:1 C5:1 | D5:1 E5:1 r:1 C5:2 r:1 A4:1 C5:1 |"
    "A4:1 C5:1 F5:1 A5:1 G5:2 F5:1 E5:1 | D5:3 B4:1 D5:1 G5:3 |"
    "E5:1 G5:1 r:1 G5:1 A5:1 G5:1 C6:1 G5:1 | A5:1 G5:1 E5:1 C5:1 E5:2 r:1 E5:1 |"
    "F5:1 E5:1 D5:1 C5:1 A4:1 C5:1 D5:1 F5:1 | E5:2 D5:2 B4:1 C5:1 D5:2 |"
    "C6:2 A5:1 F5:1 A5:2 C6:2 | B5:2 G5:1 D5:1 G5:2 B5:2 |"
    "G5:2 E5:2 A5:2 C6:2 | D6:1 C6:1 B5:1 A5:1 G5:2 F5:1 D5:1";

// Root on the beat, fifth and octave bouncing after it, every half bar.
std::vector<Note> bassLine(const std::vector<ChordSpan>& chords) {
    std::vector<Note> notes;
    for (const ChordSpan& span : chords)
        for (double half = 0; half < span.beats; half += 2) {
            // The root lands in 33 to 44, so a C gives 36, then 43 and 48 above it. A whole-bar
            // chord plays the figure twice, a half-bar chord once.
            const int root = within(span.chord.root, 33);
            const double at = span.beat + half;
            notes.push_back({at, 0.9, root, 1.0f});
            notes.push_back({at + 1.0, 0.45, root + 7, 0.75f});
            notes.push_back({at + 1.5, 0.45, root + 12, 0.8f});
        }
    return notes;
}

// Short stabs on every off-beat, the "and" leaning forward.
std::vector<Note> offBeatStabs(const std::vector<ChordSpan>& chords) {
    // Beats count from the start of the chord, not of the bar. Half-bar chords start on beat 0 or
    // 2, so the louder stabs still fall after beats 1 and 3 of the bar.
    std::vector<Note> notes;
    for (const ChordSpan& span : chords)
        for (double beat = 0; beat < span.beats; beat += 1)
            addChord(notes, span.chord, 58, span.beat + beat + 0.5, 0.2,
                     beat == 1 || beat == 3 ? 0.9f : 0.7f);
    return notes;
}

}  // namespace

Song foodTruck() {
    const std::vector<ChordSpan> chords = progression(kChords, kBeats);
    const std::vector<Note> tune = phrase(kTune, 0, kBeats);
    auto lastBar = [](int bar) { return bar == kBars - 1; };
    auto evenBar = [](int bar) { return bar % 2 == 0; };
    std::vector<Note> snare = everyBar(kBars, kBeats, {{1, 0.9f}, {3, 1.0f}});
    // The fill is made as a single bar and then moved 44 beats on, to 47.5 and 47.75, where it
    // leads back to the top.
    for (Note fill : everyBar(1, kBeats, {{3.5, 0.5f}, {3.75, 0.7f}})) {
        fill.beat += (kBars - 1) * kBeats;
        snare.push_back(fill);
    }

    Song song;
    song.bpm = 120;
    song.bars = kBars;
    song.beatsPerBar = kBeats;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.3f;
    song.roomLevel = 0.35f;
    song.tracks = {
        {band::marimba, tune, 0.39f, 0.15f, 0.25f, 0.22f},
        {band::glockenspiel, doubled(tune, 12, 8 * kBeats), 0.11f, -0.25f, 0.3f, 0.15f},
        {band::pluckChord, offBeatStabs(chords), 0.28f, -0.3f, 0.2f, 0.0f},
        {band::synthBass, bassLine(chords), 0.75f, 0.0f, 0.0f, 0.0f},
        {band::kick, everyBar(kBars, kBeats, {{0, 1.0f}, {2, 0.9f}, {2.5, 0.5f}}), 0.5f, 0.0f, 0.0f,
         0.0f},
        {band::snare, snare, 0.45f, 0.05f, 0.25f, 0.0f},
        {band::closedHat,
         everyBar(
             kBars, kBeats,
             {{0, 0.5f}, {0.5, 0.9f}, {1, 0.5f}, {1.5, 0.9f}, {2, 0.5f}, {2.5, 0.9f}, {3, 0.5f}}),
         0.32f, 0.3f, 0.1f, 0.0f},
        // the bar's last off-beat: closed in even bars, open (a lift) in odd ones
        {band::closedHat,
         everyBar(kBars, kBeats, {{3.5, 0.9f}}, [&](int bar) { return !evenBar(bar); }), 0.32f,
         0.3f, 0.1f, 0.0f},
        {band::openHat,
         everyBar(kBars, kBeats, {{3.5, 0.8f}},
                  [&](int bar) { return evenBar(bar) || lastBar(bar); }),
         0.25f, 0.3f, 0.15f, 0.0f},
    };
    return song;
}

}  // namespace soundgen::songs
