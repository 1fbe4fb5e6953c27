// The loading screen as the game opens it: the bar, the percentage, the scene each number leads
// to, and when it offers an interstitial advert on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "level/LevelComplete.h"
#include "level/LevelMessage.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/LoadingScene.h"
#include "screens/UpdateUIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

eng::EngineConfig dataConfig() {
    eng::EngineConfig c;
    c.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    c.dataDir = COUNTER_RUSH_DATA_DIR;
    return c;
}

class LoadingScreen : public ::testing::Test {
  protected:
    eng::Engine e{dataConfig()};

    void SetUp() override {
        game::registerScenes(e.world());
        LoadingScene::SceneNumber = 0;
    }
    void TearDown() override { LoadingScene::SceneNumber = 0; }

    void open(int sceneNumber) {
        SceneTravel::loadThroughLoadingScreen(sceneNumber);
        e.frame(kFrame);  // the load itself
        e.frame(kFrame);  // the screen's first frame
        ASSERT_NE(screen(), nullptr);
    }
    LoadingScene* screen() { return e.world().findFirst<LoadingScene>(); }
    float fill() { return screen()->LoadingBar.get()->fillAmount; }
    std::string scene() { return e.world().activeSceneName(); }
    // Frames until the screen has gone on (or a generous limit), each checking the bar.
    void runToEnd() {
        for (int i = 0; i < 400 && scene() == "LoadingScene"; ++i) e.frame(kFrame);
    }
};

TEST_F(LoadingScreen, EachNumberLeadsToItsSceneAfterAboutThreeSeconds) {
    const struct {
        int number;
        const char* scene;
    } cases[] = {{0, "MainScene"},  {1, "LevelScene"},       {2, "FoodTruck"}, {3, "LevelScene"},
                 {4, "WorldScene"}, {5, "T2LevelScene New"}, {6, "Table2New"}};
    for (const auto& c : cases) {
        Preferences::set_t2lock(1);
        open(c.number);
        EXPECT_FALSE(screen()->tipText.get()->text.empty());
        float start = e.clock().time;
        runToEnd();
        EXPECT_EQ(scene(), c.scene) << c.number;
        EXPECT_NEAR(e.clock().time - start, 1 / 0.3f, 0.1f) << c.number;
    }
}

// The kitchen's builder leaves its HUD at stand-ins ("0:0") and every station open until the
// level's first frame reads the store: no frame may show that kitchen.
TEST_F(LoadingScreen, NoFrameShowsTheKitchenBeforeItIsSetUp) {
    open(2);
    // Whether the frame draws that text, or one beginning so.
    auto shows = [&](const std::string& text, bool beginning = false) {
        for (const eng::DrawItem& item : e.drawList().items)
            if (item.kind == eng::DrawKind::Text &&
                (beginning ? item.text.rfind(text, 0) == 0 : item.text == text))
                return true;
        return false;
    };
    for (int i = 0; i < 400 && scene() == "LoadingScene"; ++i) {
        e.frame(kFrame);
        EXPECT_FALSE(shows("0:0")) << "frame " << i << " of " << scene();
    }
    ASSERT_EQ(scene(), "FoodTruck");
    e.frame(kFrame);
    EXPECT_FALSE(shows("0:0"));
    EXPECT_TRUE(shows("Level ", true)) << "the kitchen itself shows once it has started";
}

// The lessons teach taps, and a tap is all the kitchen needs: a tip must not send a new player
// looking for a gesture the game never taught.
TEST_F(LoadingScreen, ItsTipsSpeakOnlyOfTheControlsTheLessonsTeach) {
    open(0);
    const auto& tips = screen()->tipsList;
    ASSERT_GT(tips.size(), 1u) << "the shipped tips, not the stand-in";
    for (const std::string& tip : tips) {
        std::string lower = tip;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* gesture : {"drag", "drop", "swipe", "hold", "slide"})
            EXPECT_EQ(lower.find(gesture), std::string::npos)
                << '"' << tip << "\" speaks of " << gesture;
    }
}

TEST_F(LoadingScreen, ShowsTheWholePercentAndOneHundredOnItsLastFrame) {
    open(4);
    // Every frame reads the whole percent its steps add up to, never one below it (the fill's
    // float sum lands a hair under a whole percent on many frames).
    const double step = double(screen()->LoadingTime) * kFrame * 100;
    for (int frames = 1; frames <= 190; ++frames) {
        const int whole = std::min(100, static_cast<int>(std::floor(frames * step + 1e-6)));
        ASSERT_EQ(screen()->percentageText.get()->text, std::to_string(whole))
            << frames << " frames";
        e.frame(kFrame);
    }
    std::string last;
    while (scene() == "LoadingScene") {
        if (LoadingScene* now = screen()) last = now->percentageText.get()->text;
        e.frame(kFrame);
    }
    EXPECT_EQ(last, "100");
}

TEST_F(LoadingScreen, ANumberOutsideTheTableStaysOnAFullBar) {
    open(7);
    for (int i = 0; i < 300; ++i) e.frame(kFrame);
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_TRUE(screen()->barFilled);
    EXPECT_FLOAT_EQ(fill(), 1);
}

// Each case: where the screen leads, the two counters before, whether an advert is offered,
// and the counters after.
TEST_F(LoadingScreen, OffersAnInterstitialHalfWayWhenTheCountersSaySo) {
    const struct {
        int number, adsPlay, adsPlay1;
        bool offered;
        int adsPlayAfter, adsPlay1After;
    } cases[] = {
        {0, 5, 5, false, 5, 5},  // the first loading screen of a run, to the main screen
        {3, 5, 5, false, 5, 5},  // the level select without an advert on the way
        {1, 0, 1, false, 0, 1},  // neither counter is due
        {1, 0, 2, true, 0, 0},   // the second counter is due: only it starts again
        {4, 1, 0, true, 0, 0},
        {6, 3, 4, true, 0, 4},  // both due: one advert, and only the first counter resets
    };
    for (const auto& c : cases) {
        Preferences::set_t2lock(1);
        Preferences::set_Ads_Play(c.adsPlay);
        Preferences::set_Ads_Play1(c.adsPlay1);
        open(c.number);
        while (fill() < 0.49f) {
            e.frame(kFrame);
            ASSERT_FALSE(screen()->interstitialLoaded) << "before half way, case " << c.number;
        }
        while (scene() == "LoadingScene") e.frame(kFrame);
        SCOPED_TRACE("scene number " + std::to_string(c.number));
        EXPECT_EQ(Preferences::Ads_Play(), c.adsPlayAfter);
        EXPECT_EQ(Preferences::Ads_Play1(), c.adsPlay1After);
    }
}

TEST_F(LoadingScreen, TheAdvertIsDecidedOnTheFirstFrameAtHalfBar) {
    Preferences::set_Ads_Play1(2);
    open(1);
    while (fill() * 100 < 50) e.frame(kFrame);
    EXPECT_TRUE(screen()->interstitialLoaded);
    EXPECT_EQ(Preferences::Ads_Play1(), 0);
}

// Numbers outside the table strand the player on a full bar, so every number a scene stores
// for a later trip must stand for the scene it means.
TEST_F(LoadingScreen, EveryStoredSceneNumberLeadsWhereItsButtonSays) {
    const struct {
        const char* scene;
        const char* kitchenOrSelect;  // next and replay, or a level button
        const char* levelSelect;      // menu and the way back from an unreadable level
    } restaurants[] = {{"FoodTruck", "FoodTruck", "LevelScene"},
                       {"Table2New", "Table2New", "T2LevelScene New"}};
    for (const auto& r : restaurants) {
        SCOPED_TRACE(r.scene);
        ASSERT_TRUE(e.world().loadSceneNow(r.scene));
        LevelComplete* result = e.world().findFirst<LevelComplete>(true);
        LevelMessage* message = e.world().findFirst<LevelMessage>(true);
        ASSERT_TRUE(result && message);
        EXPECT_EQ(SceneTravel::sceneOf(result->nextLevelScene), r.kitchenOrSelect);
        EXPECT_EQ(SceneTravel::sceneOf(result->replayScene), r.kitchenOrSelect);
        EXPECT_EQ(SceneTravel::sceneOf(result->menuScene), r.levelSelect);
        EXPECT_EQ(SceneTravel::sceneOf(message->backScene), r.levelSelect);
        EXPECT_EQ(SceneTravel::sceneOf(LevelComplete::kWorldMapScene), "WorldScene");

        ASSERT_TRUE(e.world().loadSceneNow(r.levelSelect));
        UpdateUIManager* display = e.world().findFirst<UpdateUIManager>(true);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(SceneTravel::sceneOf(display->sceneLoadNumber), r.kitchenOrSelect);
    }
}

}  // namespace
