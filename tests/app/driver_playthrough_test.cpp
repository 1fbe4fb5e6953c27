// A whole level played through the automation driver the way a player plays it: look at the
// counter, make what the first waiting customer asks for, serve it, until the level is decided.
// Only find (by component), tap, step and get touch the game; the store is set up and read back
// with pref_set and pref_get.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelComplete.h"
#include "screens/LevelUnlocks.h"
#include "screens/TutorialSteps.h"
#include "tests/app/DriverSession.h"

namespace {

using nlohmann::json;

constexpr double kLook = 0.25;      // game time between two looks at the counter
constexpr double kLongestWait = 8;  // a coffee fill or a patty on the stove takes 7 s at most
constexpr int kDone = 2;            // a tutorial step the player has finished

class DriverPlaythrough : public ::testing::Test {
  protected:
    DriverSession game{
        {"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR, "--seed", "7"}};

    json ask(const json& command) {
        json answer = game.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json fields(const std::string& path, const std::string& component) {
        return ask({{"cmd", "get"}, {"path", path}, {"component", component}})["fields"];
    }
    std::vector<std::string> find(const std::string& component) {
        return ask({{"cmd", "find"}, {"component", component}})["paths"];
    }
    // Active, by the driver's find, which lists only active objects.
    bool shown(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::vector<std::string> named = ask({{"cmd", "find"}, {"name", name}})["paths"];
        return std::find(named.begin(), named.end(), path) != named.end();
    }
    int pref(const std::string& key) {
        return ask({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"];
    }
    void setPref(const std::string& key, int value) {
        ask({{"cmd", "pref_set"}, {"key", key}, {"value", value}});
    }
    double step(double seconds) { return ask({{"cmd", "step"}, {"seconds", seconds}})["time"]; }
    void tap(const std::string& path) {
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
    }

    // Steps game time until the condition holds; false if it still does not after `limit`.
    bool waitFor(const std::function<bool()>& condition, double limit) {
        for (double waited = 0; !condition(); waited += kLook) {
            if (waited >= limit || HasFailure()) return false;
            step(kLook);
        }
        return true;
    }

    // A player who has opened every item of the first restaurant and been through its
    // tutorials (they have scenarios of their own; here their hints would only cover the
    // kitchen), with `highest` as the highest unlocked level.
    void preparePlayer(int highest) {
        for (const LevelUnlocks::Row& row : LevelUnlocks::rows(1))
            for (const char* key : row.lockKeys) setPref(key, 1);
        for (const TutorialSteps::Entry& entry : TutorialSteps::all())
            if (std::string(entry.id).rfind("T1_", 0) == 0 || std::string(entry.id) == "BinTut")
                for (const TutorialSteps::Step& s : entry.steps) setPref(s.flag, kDone);
        setPref("Level_Locking", highest);
    }

    // The orders still open at the counter: waiting customers in the order they sat down, each
    // customer's orders in bubble order.
    std::vector<std::string> openOrders() {
        std::vector<std::string> open;
        const std::vector<std::string> seated =
            fields("Customer_Manager", "Customer_Manager")["customerOnTable"];
        for (const std::string& c : seated) {
            const json customer = fields(c, "Customer");
            if (!customer["isWaiting"].get<bool>()) continue;
            for (const std::string id : customer["customerIds"]) open.push_back(id);
        }
        return open;
    }
    long openCount(const std::string& id) {
        const auto open = openOrders();
        return std::count(open.begin(), open.end(), id);
    }

    std::optional<std::string> first(const std::string& component,
                                     const std::function<bool(const json&)>& test) {
        for (const std::string& path : find(component))
            if (test(fields(path, component))) return path;
        return std::nullopt;
    }

    // Taps the finished dish and checks that a customer took it: one order of its kind fewer
    // open at the counter. Which customer takes it is the counter's business, not the player's.
    // The dish's price is what that customer will pay for it.
    void serve(const std::string& id, const std::string& dish, const std::string& component) {
        const long before = openCount(id);
        billed += fields(dish, component)["Totalprice"].get<int>();
        tap(dish);
        EXPECT_EQ(openCount(id), before - 1) << "nobody took " << id << " from " << dish;
    }

    std::optional<std::string> fullCup() {
        return first("Coffee", [](const json& cup) { return cup["IsClickAble"].get<bool>(); });
    }
    void serveCoffee() {
        ASSERT_TRUE(waitFor([&] { return fullCup().has_value(); }, kLongestWait))
            << "no cup filled";
        serve("T1_C1", *fullCup(), "Coffee");
    }

    void serveBurger() {
        tap("Kitchen/BurgerBread");
        const auto plate = first("BurgerPlate", [](const json& p) {
            return p["Plate_is_Busy"].get<bool>() && !p["MainItem1"].get<bool>();
        });
        ASSERT_TRUE(plate) << "the bread went to no plate";

        tap("Kitchen/BurgerPatty");
        const auto patty =
            first("BurgerPatty", [](const json& p) { return p["isCooking"].get<bool>(); });
        ASSERT_TRUE(patty) << "the patty went to no stove";
        ASSERT_TRUE(waitFor([&] { return fields(*patty, "BurgerPatty")["isCooked"].get<bool>(); },
                            kLongestWait))
            << *patty << " never cooked";
        tap(*patty);
        ASSERT_EQ(fields(*plate, "BurgerPlate")["ItemId"], "T1_A1");
        serve("T1_A1", *plate, "BurgerPlate");
    }

    bool decided() { return shown("Panels/LevelComplete") || shown("Panels/LevelFail"); }

    // Plays until the result; a dish nobody here serves fails the test rather than waiting. The
    // bound counts looks, not game time, so a clock that stopped cannot hold the test either.
    void playUntilDecided(double countdown) {
        const int enoughLooks = int((countdown + 10) / kLook);
        for (int looks = 0; !decided(); ++looks, step(kLook)) {
            ASSERT_LT(looks, enoughLooks) << "the level was never decided";
            const auto open = openOrders();
            if (open.empty()) continue;
            if (open[0] == "T1_C1")
                serveCoffee();
            else if (open[0] == "T1_A1")
                serveBurger();
            else
                FAIL() << "no recipe for " << open[0];
            if (HasFailure()) return;
        }
    }

    std::string scene() { return ask({{"cmd", "scene"}})["scene"]; }
    // Through the loading screen, which takes about 3.3 s of game time. An interstitial on the
    // way holds game time until the player closes it, once its close button shows.
    void arriveAt(const std::string& name) {
        ASSERT_TRUE(waitFor(
            [&] {
                closeAdvert();
                return scene() == name;
            },
            5))
            << "stuck in " << scene();
        step(0.1);
    }
    void closeAdvert() {
        for (int looks = 0; !ask({{"cmd", "ads"}, {"action", "state"}})["showing"].is_null();) {
            ASSERT_LT(++looks, 40) << "the advert's close button never showed";
            if (shown("SimulatedAdvert/Close")) {
                tap("SimulatedAdvert/Close");
            } else {
                step(kLook);
            }
        }
    }

    int billed = 0;  // prices of every dish served
};

TEST_F(DriverPlaythrough, FoodTruckLevelTwoServedDishByDishIsWonAndBanked) {
    ASSERT_TRUE(game.started());
    const int highest = 2, bank = 40;
    preparePlayer(highest);
    setPref("totalCoins", bank);
    ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", highest}});
    ask({{"cmd", "step"}, {"frames", 1}});  // the level reads its definition on the first frame
    const json level = fields("Table_Manager", "Table_Manager");
    const double countdown = level["LevelTime"];
    const std::string everyone = std::to_string(level["Total_Customers"].get<int>());

    playUntilDecided(countdown);
    if (HasFailure()) return;

    EXPECT_TRUE(shown("Panels/LevelComplete"));
    EXPECT_FALSE(shown("Panels/LevelFail"));
    const json hud = fields("HUD", "Target");
    const int earned = hud["coinsGot"];
    EXPECT_GE(earned, level["TargetCoins"].get<int>());
    EXPECT_EQ(earned, billed + hud["tipGot"].get<int>());  // every dish paid, plus the tips
    EXPECT_GT(hud["tipGot"].get<int>(), 0);
    step(LevelComplete::kPanelGrowSeconds);  // the totals count up while the panel grows
    EXPECT_EQ(fields("Panels/LevelComplete/LevelPassObj/TotalText", "Text")["text"],
              std::to_string(earned));
    EXPECT_EQ(fields("Panels/LevelComplete/LevelPassObj/CustomersText", "Text")["text"],
              everyone + "/" + everyone);
    EXPECT_EQ(pref("Level_Locking"), highest + 1);
    EXPECT_EQ(pref("totalCoins"), bank + earned);
    EXPECT_EQ(game.finish(), 0);
}

// A player's first steps, by taps only: from the launch through the main screen, the world map
// and the level select into level 1; won, Next leads to level 2; won again, the result's menu
// button leads back to the level select, which shows what was earned.
TEST_F(DriverPlaythrough, FromLaunchToTheSecondLevelByTapsOnly) {
    ASSERT_TRUE(game.started());
    preparePlayer(1);  // the lessons are played elsewhere; here the way through the screens
    arriveAt("MainScene");
    tap("Canvas/PlayButton");
    arriveAt("WorldScene");
    tap("Canvas/TableButtons/Table1Button");
    arriveAt("LevelScene");
    const std::string buttons = "LevelSelect/LevelList/Content/LevelButtons/";
    tap(buttons + "Level1");
    arriveAt("FoodTruck");
    json level = fields("Table_Manager", "Table_Manager");
    EXPECT_EQ(level["Current_Level"], 1);
    playUntilDecided(level["LevelTime"]);
    if (HasFailure()) return;
    ASSERT_TRUE(shown("Panels/LevelComplete"));

    step(1.6);  // the panel has grown in
    tap("Panels/LevelComplete/NextButton");
    arriveAt("FoodTruck");
    level = fields("Table_Manager", "Table_Manager");
    EXPECT_EQ(level["Current_Level"], 2);
    EXPECT_EQ(pref("Level_Locking"), 2);

    playUntilDecided(level["LevelTime"]);
    if (HasFailure()) return;
    ASSERT_TRUE(shown("Panels/LevelComplete"));
    step(1.6);
    tap("Panels/LevelComplete/MenuButton");
    arriveAt("LevelScene");
    for (const char* won : {"Level1", "Level2"}) {
        EXPECT_EQ(fields(buttons + won + "/Stars/Fill", "Image")["fillAmount"], 1.0)
            << won << ": the first levels always earn three stars";
        EXPECT_FALSE(shown(buttons + won + "/Lock")) << won;
    }
    EXPECT_FALSE(shown(buttons + "Level3/Lock")) << "the next level opens";
    EXPECT_EQ(fields(buttons + "Level3/Stars/Fill", "Image")["fillAmount"], 0.0);
    EXPECT_TRUE(shown(buttons + "Level4/Lock"));
    EXPECT_EQ(game.finish(), 0);
}

}  // namespace
