// The settings' switches silence the desktop's real mixer, not only the game's own record:
// SDL2_mixer on SDL's dummy driver, with the game's shipped clips.
#include <gtest/gtest.h>

#include "app/desktop/SdlAudio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "screens/Setting.h"
#include "tests/app/AudioDriver.h"

namespace {

// Builds an engine around the real SDL mixer, starts a music loop and a stove loop, then presses
// the two settings buttons to see which clip each one stops. Playing is asked of the audio sources
// after the presses, so a switch that only stored a preference would fail here. The presses build
// on each other, so their order matters.
TEST(SdlSwitches, SoundAndMusicSwitchesHaltTheMixersChannels) {
    AudioDriver driver("dummy");
    eng::EngineConfig config;
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    auto audio = std::make_unique<app::SdlAudio>(config.dataDir);
    // Availability is asked before the move below, which leaves this pointer null.
    if (!audio->available()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    config.audio = std::move(audio);
    eng::Engine e(std::move(config));

    eng::GameObject* root = e.world().create("Screen");
    auto* music = e.world().create("Music", root)->add<eng::AudioSource>();
    music->clip = "music_foodtruck";
    music->loop = music->music = true;
    auto* sizzle = e.world().create("Stove", root)->add<eng::AudioSource>();
    sizzle->clip = "sizzle";
    sizzle->loop = true;
    auto* settings = root->add<Setting>();
    settings->bg_sound = music;
    e.frame(1.0f / 60);
    sizzle->play();
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(sizzle->isPlaying());

    settings->SoundsButton();
    EXPECT_FALSE(sizzle->isPlaying()) << "the stove's loop is cut off";
    sizzle->play();
    EXPECT_FALSE(sizzle->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    settings->MusicButton();
    EXPECT_FALSE(music->isPlaying());
    settings->SoundsButton();
    EXPECT_FALSE(music->isPlaying());
    sizzle->play();
    EXPECT_TRUE(sizzle->isPlaying());
    // A stored 1 goes with silence: music was pressed once, while the second press brought sounds
    // back to 0.
    EXPECT_EQ(Preferences::music(), 1);
    EXPECT_EQ(Preferences::sounds(), 0);
}

}  // namespace
