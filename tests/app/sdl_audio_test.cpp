// Sound over SDL2_mixer, on SDL's dummy audio driver so it runs without a sound card.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <string>

#include "app/desktop/SdlAudio.h"
#include "tests/app/AudioDriver.h"

namespace fs = std::filesystem;

namespace {

// Checks SdlAudio's voice ids, its channel limit and its muting on a short WAV that the tests
// write themselves. put16 and put32 emit little-endian numbers, from which writeWav builds the
// file; the fixture stores it as sounds/beep.wav and each test hands that folder to its own
// SdlAudio. AudioDriver is built first in each test, so it outlives the SdlAudio. Tests that need
// real playback skip themselves when no device opens.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

// A tenth of a second of 16-bit mono tone, or as many samples as asked.
void writeWav(const fs::path& path, std::uint32_t samples = 4410) {
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 44100);
    put32(out, 44100 * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) put16(out, (i / 50) % 2 ? 0x2000 : 0xe000);
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Per process and test, so parallel runs of the suite never share a folder.
        dir_ = fs::temp_directory_path() /
               ("sdl_audio_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "sounds");
        writeWav(dir_ / "sounds" / "beep.wav");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsAQuietNoOp) {
    AudioDriver driver("no_such_driver");
    app::SdlAudio audio(dir_.string());
    EXPECT_FALSE(audio.available());
    const int voice = audio.play("beep", true, 1);
    EXPECT_EQ(voice, 0);
    audio.stop(voice);
    audio.stop(12345);
    EXPECT_FALSE(audio.isPlaying(voice));
    audio.pauseAll();
    audio.resumeAll();
    audio.setMuted(true);
    audio.setMuted(false);
}

TEST_F(SdlAudioTest, VoicesStopTheirOwnSoundOnly) {
    AudioDriver driver("dummy");
    app::SdlAudio audio(dir_.string());
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";

    const int first = audio.play("beep", true, 0.5f);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(audio.isPlaying(first));
    audio.stop(first);
    EXPECT_FALSE(audio.isPlaying(first));

    // The next sound may well get the same channel; the old id must not reach it.
    const int second = audio.play("beep", true, 1);
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    // first is stale by now, so stopping it must leave the second voice running even on a shared
    // channel.
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_FALSE(audio.isPlaying(first));
    audio.stop(second);
    EXPECT_FALSE(audio.isPlaying(second));

    EXPECT_EQ(audio.play("no_such_clip", false, 1), 0);
    // Seen from the sounds folder this path leads to the real clip, so the 0 comes from the name
    // being refused, not from a missing file.
    EXPECT_EQ(audio.play("../sounds/beep", false, 1), 0);
    EXPECT_FALSE(audio.isPlaying(-7));
}

TEST_F(SdlAudioTest, EveryChannelBusyMeansNoVoice) {
    AudioDriver driver("dummy");
    app::SdlAudio audio(dir_.string());
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Looping keeps each channel busy; a clip of a tenth of a second could otherwise end and free
    // one before the last check.
    for (int i = 0; i < app::SdlAudio::kChannels; ++i) ASSERT_GT(audio.play("beep", true, 1), 0);
    EXPECT_EQ(audio.play("beep", true, 1), 0);
}

TEST_F(SdlAudioTest, MutedSoundsPlayOnSilentlyAndComeBackAtTheirOwnVolume) {
    AudioDriver driver("dummy");
    app::SdlAudio audio(dir_.string());
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // The volumes of the channels that are playing, as the mixer has them.
    auto playingVolumes = [] {
        std::multiset<int> volumes;
        // A volume of -1 only asks for the current value and changes nothing.
        for (int channel = 0; channel < app::SdlAudio::kChannels; ++channel)
            if (Mix_Playing(channel)) volumes.insert(Mix_Volume(channel, -1));
        return volumes;
    };
    ASSERT_GT(audio.play("beep", true, 0.5f), 0);
    audio.setMuted(true);
    const int during = audio.play("beep", true, 1);
    ASSERT_GT(during, 0);
    EXPECT_TRUE(audio.isPlaying(during));
    // One sound began before the mute and one during it; both must be at zero yet still playing.
    EXPECT_EQ(playingVolumes(), (std::multiset<int>{0, 0}));
    audio.setMuted(false);
    // With a maximum of 128 this is 64 and 128: the sound started while muted must get its own
    // volume, not zero.
    EXPECT_EQ(playingVolumes(), (std::multiset<int>{MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
}

// A FIFO or a folder where a clip belongs: that sound is not played, and nothing waits on it.
TEST_F(SdlAudioTest, AClipThatIsNoRegularFileIsSkippedWithoutWaiting) {
    AudioDriver driver("dummy");
    app::SdlAudio audio(dir_.string());
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    const std::string fifo = (dir_ / "sounds" / "fifo.wav").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir_ / "sounds" / "folder.wav");
    auto playing = std::async(std::launch::async, [&] { return audio.play("fifo", false, 1); });
    const bool answered = playing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A reader stuck in open is let go by a writer coming and going, so the test ends either way.
    if (!answered) ::close(::open(fifo.c_str(), O_WRONLY));
    EXPECT_TRUE(answered) << "the clip's open blocked on the FIFO";
    EXPECT_EQ(playing.get(), 0);
    EXPECT_EQ(audio.play("folder", false, 1), 0);
    const int beep = audio.play("beep", false, 1);
    EXPECT_GT(beep, 0);
}

// Songs take megabytes each: one no longer playing goes when another comes, and comes back
// when it is played again; one still playing is never cut off.
TEST_F(SdlAudioTest, ASongNoLongerPlayingMakesRoomForTheNext) {
    for (const char* song : {"a", "b", "c"})
        writeWav(dir_ / "sounds" / (std::string(song) + ".wav"), 44100 * 15);
    AudioDriver driver("dummy");
    app::SdlAudio audio(dir_.string());
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";

    const int a = audio.play("a", true, 1);
    ASSERT_GT(a, 0);
    ASSERT_GT(audio.play("beep", false, 1), 0);
    const int b = audio.play("b", true, 1);
    ASSERT_GT(b, 0);
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_EQ(audio.soundsKept(), 3u);
    audio.stop(a);
    audio.stop(b);
    const int c = audio.play("c", true, 1);
    ASSERT_GT(c, 0);
    EXPECT_EQ(audio.soundsKept(), 2u);  // the short sound stays
    EXPECT_TRUE(audio.isPlaying(c));
    const int again = audio.play("a", true, 1);
    ASSERT_GT(again, 0);
    EXPECT_TRUE(audio.isPlaying(again));
    EXPECT_TRUE(audio.isPlaying(c));
}
