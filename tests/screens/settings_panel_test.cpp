// The settings panel as a player meets it on the screens: the switches persist and silence the
// screen, the reset wipes the progress behind its confirmation, the privacy link opens the fixed
// address.
#include <gtest/gtest.h>

#include "catalogue/SceneNames.h"
#include "progress/Preferences.h"
#include "tests/screens/PanelsTestKit.h"

namespace panelstest {
namespace {

// Works the settings panel by taps and checks three things after each: the stored preferences,
// which sources can be heard, and which layer takes the next tap. A stored 0 means a switch is on
// and 1 means it is off, so a fresh store plays everything. Panels and dialogues move over time,
// so the tests step through an animation before tapping what it brings in or uncovers.
TEST_F(Screens, StoredSwitchesDecideWhatSoundsWhenAScreenOpens) {
    struct Case {
        int music, sounds;
        bool musicPlays, effectsPlay;
    };
    // The two switches are independent: {1, 0} silences the music and keeps the effects, {0, 1}
    // does the reverse.
    const Case cases[] = {
        {0, 0, true, true}, {1, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sounds " << c.sounds);
        Preferences::set_music(c.music);
        Preferences::set_sounds(c.sounds);
        // Cleared before opening, because the start of the menu music is itself one of the sounds
        // counted.
        recorder().clear();
        open(game::kWorldScenePosition);
        EXPECT_EQ(heard("music_menu"), c.musicPlays ? 1 : 0);
        EXPECT_EQ(music()->isPlaying(), c.musicPlays);
        EXPECT_EQ(audible(source("Effects/Chime")), c.effectsPlay);
        // Compared with the count just before the tap, so clicks from earlier rows cannot matter.
        const int clicks = screenClicks();
        tap("Screen/ScreenButton");
        EXPECT_EQ(screenClicks(), clicks + 1) << "a silent button still works";
        EXPECT_EQ(heard("click"), c.effectsPlay ? 1 : 0);
    }
}

TEST_F(Screens, SoundSwitchKeepsTheMusicAndRestoresExactlyTheSourcesThatWereOn) {
    open(game::kMainScenePosition);
    openSettings();
    tap("ScreenPanels/SettingsLayer/SettingsPanel/SoundSwitch");
    EXPECT_EQ(Preferences::sounds(), 1);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FALSE(audible(source("Effects/Chime")));
    EXPECT_FALSE(audible(source("Effects/Whoosh")));

    tap("ScreenPanels/SettingsLayer/SettingsPanel/SoundSwitch");
    EXPECT_EQ(Preferences::sounds(), 0);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_TRUE(audible(source("Effects/Chime")));
    EXPECT_TRUE(audible(source("Effects/Whoosh")));
    // Turning sounds back on must restore only what the first tap silenced. Enabling every source
    // would wake this one too.
    EXPECT_FALSE(source("Effects/Off")->enabled()) << "it was off before the switch";
    // The remembered sources must be forgotten once they are restored.
    EXPECT_TRUE(settings()->temp_list.empty());
}

TEST_F(Screens, MusicTurnedOffWhileSoundsAreOffStaysSilentWhenSoundsReturn) {
    open(game::kMainScenePosition);
    openSettings();
    const std::string panel = "ScreenPanels/SettingsLayer/SettingsPanel/";
    tap(panel + "SoundSwitch");
    tap(panel + "MusicSwitch");
    EXPECT_EQ(Preferences::music(), 1);
    EXPECT_FALSE(music()->isPlaying());
    // The music was switched off in between, so bringing the sounds back must not take the music
    // source with them.
    tap(panel + "SoundSwitch");
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_FALSE(music()->enabled());
    EXPECT_TRUE(audible(source("Effects/Chime")));

    // Makes the count below the one restart caused by the music switch.
    recorder().clear();
    tap(panel + "MusicSwitch");
    EXPECT_EQ(Preferences::music(), 0);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(heard("music_menu"), 1);
}

TEST_F(Screens, MusicComesBackOnWhileSoundsStayOff) {
    // Both switches are stored as off before the screen opens, so the music starts out silent and
    // the tap has to start it.
    Preferences::set_music(1);
    Preferences::set_sounds(1);
    open(game::kMainScenePosition);
    openSettings();
    tap("ScreenPanels/SettingsLayer/SettingsPanel/MusicSwitch");
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FALSE(audible(source("Effects/Chime")));
}

TEST_F(Screens, ResetDeletesEveryKeyAndStartsOverAtTheMainScreen) {
    Preferences::set_totalCoins(900);
    Preferences::set_Level_Locking(12);
    Preferences::set_music(1);
    Preferences::set_privacy_policy_scene(1);
    // Looked for below under the key Level_Rating3.
    Preferences::LevelRattingSetter(3, 2);
    // These two go straight into the store under raw keys, and the reset has to remove them with
    // the rest.
    engine_->store().setInt("Good Day!", 4);
    engine_->store().setString("spin_time", "x");
    open(game::kWorldScenePosition);
    openSettings();
    tap("ScreenPanels/SettingsLayer/SettingsPanel/ResetButton");
    step(Setting::kDialogueInSeconds);
    tap("ScreenPanels/ResetLayer/ResetDialogue/Box/YesButton");
    step(0.1f);
    EXPECT_EQ(engine_->world().activeSceneIndex(), game::kMainScenePosition);
    // The consent is gone too, though the main screen's pop-up layer records it again at once.
    for (const char* key :
         {"totalCoins", "Level_Locking", "music", "Level_Rating3", "Good Day!", "spin_time"})
        EXPECT_FALSE(engine_->store().hasKey(key)) << key;
    // The key is gone, so this is the default: only level 1 is open.
    EXPECT_EQ(Preferences::Level_Locking(), 1);
    EXPECT_TRUE(music()->isPlaying()) << "music is on again by default";
}

TEST_F(Screens, SayingNoToTheResetKeepsTheProgress) {
    Preferences::set_totalCoins(900);
    open(game::kMainScenePosition);
    openSettings();
    tap("ScreenPanels/SettingsLayer/SettingsPanel/ResetButton");
    step(Setting::kDialogueInSeconds);
    tap("ScreenPanels/ResetLayer/ResetDialogue/Box/NoButton");
    // The extra 0.1 s lets the dialogue's layer switch off after its way out.
    step(Setting::kDialogueOutSeconds + 0.1f);
    EXPECT_EQ(Preferences::totalCoins(), 900);
    EXPECT_FALSE(at("ScreenPanels/ResetLayer")->activeSelf());
    EXPECT_TRUE(at("ScreenPanels/SettingsLayer")->activeSelf()) << "back on the settings panel";
}

TEST_F(Screens, PrivacyLinkOpensThePolicyAndClosesThePanel) {
    open(game::kMainScenePosition);
    openSettings();
    tap("ScreenPanels/SettingsLayer/SettingsPanel/PrivacyButton");
    // The address is opened by the tap itself, before the panel has finished closing.
    EXPECT_EQ(device().opened, std::vector{eng::KnownAddress::PrivacyPolicy});
    step(Setting::kCloseSeconds + 0.1f);
    EXPECT_FALSE(at("ScreenPanels/SettingsLayer")->activeSelf());
}

TEST_F(Screens, AnOpenPanelTakesTheTapsMeantForTheScreenBehind) {
    open(game::kMainScenePosition);
    openSettings();
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 0);
    // The reset dialogue in turn covers the settings panel.
    tap("ScreenPanels/SettingsLayer/SettingsPanel/ResetButton");
    step(Setting::kDialogueInSeconds);
    tap("ScreenPanels/SettingsLayer/SettingsPanel/MusicSwitch");
    // Still 0, the value for on: the tap on the covered switch changed nothing.
    EXPECT_EQ(Preferences::music(), 0);
    tap("ScreenPanels/ResetLayer/ResetDialogue/Box/NoButton");
    step(Setting::kDialogueOutSeconds + 0.1f);

    tap("ScreenPanels/SettingsLayer/SettingsPanel/CloseButton");
    // No step() comes between closing and this tap, so the panel is still shrinking and its layer
    // must go on taking taps.
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 0) << "still covered while the panel shrinks";
    step(Setting::kCloseSeconds);
    tap("Screen/ScreenButton");
    EXPECT_EQ(screenClicks(), 1);
}

}  // namespace
}  // namespace panelstest
