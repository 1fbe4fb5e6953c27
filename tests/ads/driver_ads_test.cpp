// The adverts through the real headless binary and its driver, as an outside tester plays
// them: the advert sample's offer panel, a simulated video watched to its end or closed early,
// and the SDK made to fail, go offline and come back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/DriverSession.h"

namespace {

using nlohmann::json;

constexpr const char* kOffer = "Offer/OfferPanel/VideoOffer/";

class DriverAds : public ::testing::Test {
  protected:
    DriverSession game{{"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR, "--scene",
                        "AdvertsSample"}};

    json ask(const json& command) {
        json answer = game.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json ads(const std::string& action) { return ask({{"cmd", "ads"}, {"action", action}}); }
    void step(double seconds) { ask({{"cmd", "step"}, {"seconds", seconds}}); }
    void tap(const std::string& path) {
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
    }
    int coins() {
        return ask({{"cmd", "pref_get"}, {"key", "totalCoins"}, {"type", "int"}})["value"];
    }
    json field(const std::string& path, const std::string& component, const std::string& name) {
        return ask(
            {{"cmd", "get"}, {"path", path}, {"component", component}, {"field", name}})["value"];
    }
    bool panelOpen() {
        const json paths = ask({{"cmd", "find"}, {"name", "OfferPanel"}})["paths"];
        return !paths.empty();
    }
    // Opens the offer panel and waits for both videos.
    void openOffer() {
        tap("Canvas/OfferButton");
        ASSERT_TRUE(panelOpen());
        step(0.6);
        ASSERT_EQ(ads("state")["loaded"]["rewarded"], 2);
    }
};

TEST_F(DriverAds, AVideoWatchedToItsEndPaysTwentyCoins) {
    ASSERT_TRUE(game.started());
    const int bank = coins();
    openOffer();
    const std::string button = std::string(kOffer) + "WatchVideo1";
    EXPECT_EQ(field(button, "Button", "interactable"), true);
    tap(button);
    json state = ads("state");
    EXPECT_EQ(state["showing"], "rewarded");
    EXPECT_EQ(state["timeScale"], 0);
    step(5.1);  // the countdown runs on real frames while game time waits
    EXPECT_EQ(coins(), bank + 20);
    EXPECT_FALSE(panelOpen());
    tap("SimulatedAdvert/Close");
    state = ads("state");
    EXPECT_TRUE(state["showing"].is_null());
    EXPECT_EQ(state["timeScale"], 1);
    step(3);
    EXPECT_EQ(coins(), bank + 20);
    EXPECT_EQ(game.finish(), 0);
}

TEST_F(DriverAds, EveryNotificationCanBeReachedFromTheDriver) {
    ASSERT_TRUE(game.started());
    const int bank = coins();
    openOffer();
    // Closed early: nothing paid, and the next video comes two seconds later.
    tap(std::string(kOffer) + "WatchVideo2");
    EXPECT_EQ(ads("close")["showing"], nullptr);
    step(2.1);
    EXPECT_EQ(ads("state")["loading"]["rewarded"], 1);
    EXPECT_EQ(ads("load")["loaded"]["rewarded"], 2);
    EXPECT_EQ(coins(), bank);

    // Finished from the driver, it pays as if watched.
    tap(std::string(kOffer) + "WatchVideo2");
    ads("finish");
    EXPECT_EQ(coins(), bank + 20);
    ads("close");

    // Failing and offline loads leave the button dimmed until the network and fill return.
    tap("Canvas/OfferButton");
    ads("fail_loads");
    step(2.6);
    EXPECT_EQ(ads("state")["loaded"]["rewarded"], 1);
    EXPECT_NEAR(field(std::string(kOffer) + "WatchVideo2", "Image", "color")[3].get<double>(), 0.6,
                1e-6);
    EXPECT_EQ(ask({{"cmd", "ads"}, {"action", "fail_loads"}, {"on", false}})["failLoads"], false);
    EXPECT_EQ(ads("offline")["online"], false);
    step(2.6);
    EXPECT_EQ(ads("state")["loaded"]["rewarded"], 1);
    EXPECT_EQ(ads("online")["online"], true);
    step(2.6);
    EXPECT_EQ(ads("state")["loaded"]["rewarded"], 2);

    // Wrong asks get clear errors.
    EXPECT_FALSE(game.ask({{"cmd", "ads"}, {"action", "finish"}}).value("ok", true));
    EXPECT_FALSE(game.ask({{"cmd", "ads"}, {"action", "dance"}}).value("ok", true));
    EXPECT_FALSE(
        game.ask({{"cmd", "ads"}, {"action", "fail_loads"}, {"on", "yes"}}).value("ok", true));
    EXPECT_EQ(game.finish(), 0);
}

// The same offer where a player meets it: a refused purchase on the upgrade screen.
TEST(DriverAdsOnTheUpgradeScreen, ARefusedPurchaseOffersAVideoThatPaysTwentyCoins) {
    DriverSession game{{"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR}};
    ASSERT_TRUE(game.started());
    auto ask = [&](const json& command) {
        json answer = game.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    };
    auto tap = [&](const std::string& path) {
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
    };
    auto step = [&](double seconds) { ask({{"cmd", "step"}, {"seconds", seconds}}); };
    ask({{"cmd", "pref_set"}, {"key", "Level_Locking"}, {"value", 4}});
    ask({{"cmd", "load"}, {"scene", "LevelScene"}});
    step(1);
    tap("LevelSelect/UpgradesButton");
    step(0.5);
    tap("UpgradeScreen/UpgradesPannel/Board/KitchenPage/Content/BurgerStoveUpgrade/UpgradeButton");
    step(0.6);  // the offer's videos load once it shows
    tap("UpgradeScreen/OfferPanel/Board/VideoOffer/WatchVideo1");
    EXPECT_EQ(ask({{"cmd", "ads"}, {"action", "state"}})["showing"], "rewarded");
    step(5.1);
    tap("SimulatedAdvert/Close");
    EXPECT_EQ(ask({{"cmd", "pref_get"}, {"key", "totalCoins"}, {"type", "int"}})["value"], 20);
    EXPECT_EQ(ask({{"cmd", "pref_get"}, {"key", "burgerStoveupdate"}, {"type", "int"}})["value"],
              0);
    EXPECT_EQ(game.finish(), 0);
}

}  // namespace
