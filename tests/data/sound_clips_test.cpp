// Checks the synthesised sound set in the build: every clip the game may ask for exists, is in
// the one format the mixer is fed, is neither silent nor clipping nor offset from zero, one-shots
// start and end on silence, loops run from their last sample into their first without a jump,
// and the songs play at one loudness.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/soundgen/clips.h"

namespace soundgen {
// Failure messages name the clip instead of dumping its bytes.
void PrintTo(const ClipInfo& clip, std::ostream* out) {
    *out << clip.name;
}
}  // namespace soundgen

namespace {

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    std::vector<float> first;  // first channel only
};

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Walks the RIFF chunks instead of assuming a 44-byte header.
bool readWav(const std::string& path, Wav& wav) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return false;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                             b.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return false;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(le(b, body, 2));
            wav.channels = static_cast<int>(le(b, body + 2, 2));
            wav.rate = static_cast<int>(le(b, body + 4, 4));
            wav.bits = static_cast<int>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16 && wav.channels > 0) {
            const std::size_t frame = 2 * static_cast<std::size_t>(wav.channels);
            for (std::size_t i = body; i + frame <= body + size; i += frame)
                wav.first.push_back(static_cast<std::int16_t>(le(b, i, 2)) / 32768.0f);
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

std::string pathOf(std::string_view clip) {
    return std::string(COUNTER_RUSH_DATA_DIR) + "/sounds/" + std::string(clip) + ".wav";
}

double mean(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v;
    return sum / static_cast<double>(s.size());
}

double rmsDb(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return 10 * std::log10(sum / static_cast<double>(s.size()));
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// The largest sample-to-sample step in the last 10 ms: what the step from the last sample back to
// the first may be compared with, for smooth material and for noise alike.
float largestStepBeforeEnd(const std::vector<float>& s) {
    float largest = 0;
    for (std::size_t i = s.size() - 441; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

class SoundClipTest : public ::testing::TestWithParam<soundgen::ClipInfo> {};

TEST_P(SoundClipTest, IsAWellFormedClip) {
    const soundgen::ClipInfo clip = GetParam();
    Wav wav;
    ASSERT_TRUE(readWav(pathOf(clip.name), wav))
        << clip.name << ".wav is missing or not a 16-bit PCM WAV";
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
    ASSERT_GT(wav.first.size(), 1000u);

    const bool music = clip.name.starts_with("music_");
    const float p = peak(wav.first);
    EXPECT_GT(p, 0.1f) << "practically silent";
    EXPECT_LT(p, music ? 0.5f : 0.75f) << "too hot: effects stay near -3 dBFS, music lower";
    EXPECT_LT(std::abs(mean(wav.first)), 0.005) << "offset from zero (DC)";

    const float start = wav.first.front(), end = wav.first.back();
    if (clip.loops) {
        EXPECT_LE(std::abs(start - end), 1.5f * largestStepBeforeEnd(wav.first))
            << "the loop jumps where it joins";
    } else {
        EXPECT_LT(std::abs(start), 0.002f) << "starts with a click";
        EXPECT_LT(std::abs(end), 0.002f) << "ends with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClip, SoundClipTest, ::testing::ValuesIn(soundgen::kClips),
                         [](const ::testing::TestParamInfo<soundgen::ClipInfo>& info) {
                             return std::string(info.param.name);
                         });

// Going from the menu into a kitchen and back must not make the player reach for the volume.
TEST(SoundClipList, SongsPlayAtOneLoudness) {
    std::vector<std::pair<std::string_view, double>> songs;
    for (const soundgen::ClipInfo& clip : soundgen::kClips) {
        if (!clip.name.starts_with("music_")) continue;
        Wav wav;
        ASSERT_TRUE(readWav(pathOf(clip.name), wav)) << clip.name;
        songs.emplace_back(clip.name, rmsDb(wav.first));
    }
    ASSERT_GE(songs.size(), 2u);
    const auto [quietest, loudest] =
        std::minmax_element(songs.begin(), songs.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(loudest->second - quietest->second, 2.0)
        << loudest->first << " at " << loudest->second << " dBFS RMS, " << quietest->first << " at "
        << quietest->second;
}

TEST(SoundClipList, NamesAreUniqueAndMusicLoops) {
    for (std::size_t i = 0; i < soundgen::kClips.size(); ++i) {
        for (std::size_t j = i + 1; j < soundgen::kClips.size(); ++j)
            EXPECT_NE(soundgen::kClips[i].name, soundgen::kClips[j].name);
        if (soundgen::kClips[i].name.starts_with("music_")) {
            EXPECT_TRUE(soundgen::kClips[i].loops) << soundgen::kClips[i].name;
        }
    }
    const auto* sizzle = soundgen::findClip("sizzle");
    ASSERT_NE(sizzle, nullptr);
    EXPECT_TRUE(sizzle->loops);
    EXPECT_EQ(soundgen::findClip("no_such_clip"), nullptr);
}

}  // namespace
