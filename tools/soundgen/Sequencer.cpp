/*
 * Mixes a song into a stereo loop and parses the text its melodies are written in. Each track is
 * first summed into its own mono bus, which then feeds the dry mix, the room send and the echo
 * send. The effects run only after the last track, because they need the complete sends. Note
 * times stay in beats until rendering, where the tempo turns them into samples.
 */
#include "Sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "EchoDelay.h"
#include "Harmony.h"
#include "Mixing.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// Runs a stateful stereo effect over the loop twice and keeps the second pass, so the end of the
// loop feeds the start exactly as it will in the game.
template <class Effect>
void addCyclic(Effect& effect, const Mono& send, Sound& mix) {
    // The first pass only fills the effect's delay lines and its output is dropped. Adding both
    // passes would double the effect and put the cold start back in.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < send.size(); ++i) {
            const auto out = effect.process(send[i]);
            if (pass == 1) {
                mix.left[i] += out.left;
                mix.right[i] += out.right;
            }
        }
}

}  // namespace

Sound renderLoop(const Song& song) {
    const double secondsPerBeat = 60.0 / song.bpm;
    const std::size_t length = samplesFor(song.bars * song.beatsPerBar * secondsPerBeat);
    Sound mix{Mono(length, 0.0f), Mono(length, 0.0f)};
    Mono roomSend(length, 0.0f);
    Mono echoSend(length, 0.0f);
    for (const Track& track : song.tracks) {
        Mono bus(length, 0.0f);
        for (const Note& note : track.notes)
            addWrapped(
                bus,
                track.instrument(noteHz(note.midi), note.beats * secondsPerBeat, note.velocity),
                samplesFor(note.beat * secondsPerBeat), note.velocity);
        // Equal-power panning maps -1..+1 to 0..pi/2. At pan 0 both sides get about 0.707, so a
        // track keeps its power as it moves across.
        const double angle = (track.pan + 1) * std::numbers::pi / 4;
        const auto left = static_cast<float>(std::cos(angle)) * track.gain;
        const auto right = static_cast<float>(std::sin(angle)) * track.gain;
        for (std::size_t i = 0; i < length; ++i) {
            mix.left[i] += left * bus[i];
            mix.right[i] += right * bus[i];
            roomSend[i] += track.room * track.gain * bus[i];
            echoSend[i] += track.echo * track.gain * bus[i];
        }
    }
    EchoDelay echo(samplesFor(song.echoBeats * secondsPerBeat), song.echoFeedback);
    addCyclic(echo, echoSend, mix);
    // Scaled before the reverb, so roomLevel sets the level of the room sound without touching the
    // dry mix.
    for (float& s : roomSend) s *= song.roomLevel;
    Reverb room;
    addCyclic(room, roomSend, mix);
    return mix;
}

std::vector<Note> phrase(std::string_view text, double startBeat, int beatsPerBar, double swing) {
    const int eighthsPerBar = 2 * beatsPerBar;
    // The integer division picks the beat, and an odd eighth adds the swing: with 0.64, eighth 3
    // falls at 1 + 0.64 = 1.64.
    auto beatOf = [swing](int eighth) { return eighth / 2 + (eighth % 2 ? swing : 0.0); };
    std::vector<Note> notes;
    int bar = 0, eighth = 0;
    auto closeBar = [&] {
        // Checked only when the bar closes, so a note that runs over the bar line is caught here
        // too. The message counts bars from one.
        if (eighth != eighthsPerBar)
            throw std::invalid_argument("bar " + std::to_string(bar + 1) + " holds " +
                                        std::to_string(eighth) + " eighths");
        ++bar;
        eighth = 0;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '|') {
            closeBar();
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" |", i), text.size());
        const std::string_view token = text.substr(i, end - i);
        i = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("no length: " + std::string(token));
        const int length = std::stoi(std::string(token.substr(colon + 1)));
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r") {
            const double from = bar * beatsPerBar + beatOf(eighth);
            // The end goes through the same swing as the start, so lengths follow the shuffle: at
            // 0.64 an eighth on the beat lasts 0.64 beats and the one after it 0.36.
            const double to = bar * beatsPerBar + beatOf(eighth + length);
            notes.push_back({startBeat + from, to - from, noteNumber(pitch)});
        }
        eighth += length;
    }
    // The last bar needs no closing '|'. If the text has one, eighth is already 0 and no empty bar
    // is reported.
    if (eighth > 0) closeBar();
    return notes;
}

}  // namespace soundgen
