// The back key on every screen of the game, played through the real scenes: it closes the topmost
// open panel or prompt first, one per press, and only with nothing open does the screen's own
// answer come (the quit prompt, the rate-us prompt), which the key closes again leaving the player
// where they were.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "upgrades/UpgradeManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettle = 1.5f;  // every panel has popped in or shrunk away by then

class BackKey : public ::testing::Test {
  public:
    void SetUp() override {
        eng::EngineConfig config;
        config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        game::registerScenes(engine_->world());
    }
    void enter(const std::string& scene, const std::map<std::string, int>& progress) {
        for (const auto& [key, value] : progress) engine_->store().setInt(key, value);
        ASSERT_TRUE(engine_->world().loadSceneNow(scene));
        step(kSettle);
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_->frame(kFrame);
    }
    void tap(const std::string& name) {
        eng::GameObject* o = engine_->world().find(name);
        ASSERT_NE(o, nullptr) << name;
        const eng::Vec2 s = engine_->camera().worldToScreen(o->position());
        engine_->input().press(s.x, s.y);
        engine_->input().release(s.x, s.y);
        step(kSettle);
    }
    void back() {
        engine_->input().back();
        step(kSettle);
    }
    bool shown(const std::string& name) const { return engine_->world().find(name) != nullptr; }
    const std::string& scene() const { return engine_->world().activeSceneName(); }
    std::unique_ptr<eng::Engine> engine_;
};

struct Case {
    const char* scene;
    std::map<std::string, int> progress;
    std::function<void(BackKey&)> open;   // opens the panels as a player does
    std::vector<const char*> openPanels;  // what is then open, the topmost first
    const char* screenPrompt;             // the screen's own answer once nothing is open
};

TEST_F(BackKey, ClosesTheTopmostPanelFirstThenAsksAndLeavesThePlayerWhereTheyWere) {
    const std::map<std::string, int> fresh;
    const std::map<std::string, int> playedOn{{"Level_Locking", 4}, {"totalXP", 2}};
    auto taps = [](std::vector<const char*> names) {
        return [names](BackKey& t) {
            for (const char* n : names) t.tap(n);
        };
    };
    auto upgradesThenOffer = [](BackKey& t) {
        t.tap("UpgradesButton");
        t.engine_->world().findFirst<UpgradeManager>()->OpenShop();  // what a row too dear opens
        t.step(kSettle);
    };
    const Case cases[] = {
        {game::kMainScene, fresh, {}, {}, "QuitPrompt"},
        {game::kMainScene,
         fresh,
         taps({"SettingsButton", "ResetButton"}),
         {"ResetDialogue", "SettingsPanel"},
         "QuitPrompt"},
        {game::kWorldScene, fresh, taps({"SettingsButton"}), {"SettingsPanel"}, "RatePrompt"},
        {game::kWorldScene, fresh, taps({"SpinWheelButton"}), {"WheelLayer"}, "RatePrompt"},
        {game::kWorldScene, fresh, taps({"Table2Button"}), {"T2LockPannel"}, "RatePrompt"},
        {game::kLevelScene, playedOn, taps({"SettingsButton"}), {"SettingsPanel"}, "RatePrompt"},
        {game::kLevelScene,
         playedOn,
         upgradesThenOffer,
         {"OfferPanel", "UpgradesPannel"},
         "RatePrompt"},
        {game::kLevelScene, playedOn, taps({"TrophyButton"}), {"AchievementsPanel"}, "RatePrompt"},
        // A level-up reward and, under it, the second restaurant's news greet the player.
        {game::kLevelScene,
         {{"Level_Locking", 9}, {"totalXP", 5}, {"ClaimPref", 1}},
         {},
         {"ClaimPanel", "T2UnlockPopup"},
         "RatePrompt"},
        {game::kT2LevelScene,
         {{"t2lock", 1}, {"t2Level_Locking", 3}},
         upgradesThenOffer,
         {"OfferPanel", "UpgradesPannel"},
         "RatePrompt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " with " << c.openPanels.size() << " open");
        engine_->store().deleteAll();
        enter(c.scene, c.progress);
        if (c.open) c.open(*this);
        for (const char* p : c.openPanels) ASSERT_TRUE(shown(p)) << p << " opened";
        for (size_t i = 0; i < c.openPanels.size(); ++i) {
            back();
            EXPECT_FALSE(shown(c.openPanels[i])) << "back closes " << c.openPanels[i];
            for (size_t j = i + 1; j < c.openPanels.size(); ++j)
                EXPECT_TRUE(shown(c.openPanels[j])) << c.openPanels[j] << " stays under it";
            EXPECT_FALSE(shown("QuitPrompt") || shown("RatePrompt")) << "no prompt stacked on top";
            EXPECT_EQ(scene(), c.scene);
        }
        back();
        EXPECT_TRUE(shown(c.screenPrompt)) << "with nothing open the screen asks";
        back();
        EXPECT_FALSE(shown(c.screenPrompt)) << "and the key takes the question back";
        EXPECT_EQ(scene(), c.scene);
        back();
        EXPECT_TRUE(shown(c.screenPrompt)) << "the screen asks again, once per press";
        tap(c.screenPrompt == std::string("QuitPrompt") ? "NoButton" : "LaterButton");
        EXPECT_FALSE(shown(c.screenPrompt));
        EXPECT_EQ(scene(), c.scene) << "the answer leaves the player on the same screen";
        EXPECT_FALSE(dynamic_cast<eng::FakeDevice&>(engine_->device()).quitRequested);
    }
}

// The device's back key over a full-screen advert belongs to the advert: nothing before its close
// button shows, the close once it does; the screen under it never hears the key.
TEST_F(BackKey, ClosesAnAdvertOnlyOnceItsCloseButtonShows) {
    enter(game::kWorldScene, {});
    auto& ads = dynamic_cast<eng::SimulatedAds&>(engine_->ads());
    const eng::AdId ad = ads.load(eng::AdFormat::Interstitial, "unit", {}, nullptr);
    ads.completeLoads();
    step(kFrame);
    ads.show(ad);
    step(kFrame);
    ASSERT_EQ(ads.showing(), ad);
    engine_->input().back();
    step(kFrame);
    EXPECT_EQ(ads.showing(), ad) << "its close button is not there yet";
    ads.tick(ads.interstitialSeconds);
    engine_->input().back();
    step(kFrame);
    EXPECT_EQ(ads.showing(), 0u) << "the close button shows: back closes it";
    step(kSettle);
    EXPECT_FALSE(shown("RatePrompt")) << "the world map never heard either press";
}

}  // namespace
