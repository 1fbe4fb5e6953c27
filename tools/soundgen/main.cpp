// soundgen <outdir>: synthesises every clip of the game into <outdir>/<clip>.wav.
// Everything is made from oscillators, noise and filters with fixed seeds, so the files come out
// byte-identical on every build.
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Chimes.h"
#include "Foley.h"
#include "Mixing.h"
#include "Sequencer.h"
#include "Songs.h"
#include "WavFile.h"
#include "clips.h"

namespace soundgen {
namespace {

// Effects sit at -3 dBFS, the two held voices (burn, angry) a little lower so they do not sound
// louder than the short ones; the sizzle loops under play (often on several stoves at once) and
// the music sits behind everything, so both stay lower still. The panel slide comes with almost
// every screen change and should be felt more than heard.
constexpr double kEffectPeak = -3.0;
constexpr double kVoicePeak = -4.5;
constexpr double kSlidePeak = -9.0;
constexpr double kSizzlePeak = -6.0;
constexpr double kMusicPeak = -7.0;

struct Recipe {
    std::string_view name;
    std::function<Sound()> render;
    double peakDb;
};

std::function<Sound()> mono(Mono (*make)()) {
    return [make] { return Sound{make(), {}}; };
}
std::function<Sound()> music(Song (*make)()) {
    return [make] { return renderLoop(make()); };
}

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"customer_alert", mono(chimes::customerAlert), kEffectPeak},
        {"place", mono(foley::place), kEffectPeak},
        {"sizzle", mono(foley::sizzle), kSizzlePeak},
        {"burn", mono(foley::burn), kVoicePeak},
        {"coin", mono(chimes::coin), kEffectPeak},
        {"click", mono(foley::click), kEffectPeak},
        {"pour", mono(foley::pour), kEffectPeak},
        {"trash", mono(foley::trash), kEffectPeak},
        {"serve", mono(foley::serve), kEffectPeak},
        {"angry", mono(foley::angry), kVoicePeak},
        {"win", mono(chimes::win), kEffectPeak},
        {"lose", mono(chimes::lose), kEffectPeak},
        {"star", mono(chimes::star), kEffectPeak},
        {"popup", mono(foley::popup), kEffectPeak},
        {"reward", mono(chimes::reward), kEffectPeak},
        {"unlock", mono(chimes::unlock), kEffectPeak},
        {"whoosh", mono(foley::whoosh), kSlidePeak},
        {"music_foodtruck", music(songs::foodTruck), kMusicPeak},
        {"music_table2", music(songs::tableTwo), kMusicPeak},
        {"music_menu", music(songs::menu), kMusicPeak},
    };
    return all;
}

const Recipe* recipeFor(std::string_view name) {
    for (const Recipe& r : recipes())
        if (r.name == name) return &r;
    return nullptr;
}

// One-shots must start and end on silence; loops must not be faded or the join would dip.
void finish(Sound& sound, const ClipInfo& clip, double peakDb) {
    if (!clip.loops) {
        trimTail(sound, -54.0);
        for (Mono* channel : {&sound.left, &sound.right}) {
            if (channel->empty()) continue;
            fadeIn(*channel, 0.002);
            fadeOut(*channel, 0.02);
        }
    }
    normaliseTo(sound, peakDb);
}

double db(double level) {
    return level > 0 ? 20 * std::log10(level) : -120.0;
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
    using namespace soundgen;
    if (argc != 2) {
        std::cerr << "usage: soundgen <outdir>\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << outDir << ": " << error.message() << "\n";
        return 1;
    }
    int failures = 0;
    for (const ClipInfo& clip : kClips) {
        const Recipe* recipe = recipeFor(clip.name);
        if (!recipe) {
            std::cerr << "soundgen: no recipe for clip " << clip.name << "\n";
            ++failures;
            continue;
        }
        try {
            Sound sound = recipe->render();
            finish(sound, clip, recipe->peakDb);
            const std::filesystem::path file = outDir / (std::string(clip.name) + ".wav");
            if (!writeWav(file.string(), sound)) {
                std::cerr << "soundgen: cannot write " << file << "\n";
                ++failures;
                continue;
            }
            std::cout << clip.name << ": " << timeOf(sound.frames()) << " s, "
                      << (sound.stereo() ? "stereo" : "mono") << ", peak " << db(peakOf(sound))
                      << " dBFS, rms " << db(rmsOf(sound.left)) << " dBFS"
                      << (clip.loops ? ", loop" : "") << "\n";
        } catch (const std::exception& e) {
            std::cerr << "soundgen: " << clip.name << ": " << e.what() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
