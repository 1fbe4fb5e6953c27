// A purchase through the automation driver, by taps on the real buttons of the first
// restaurant's level select: open the screen, switch to the ingredients, turn the wheel to a
// row, buy it, and meet the offer panel when the coins run short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/DriverSession.h"

namespace {

using nlohmann::json;

const std::string kBoard = "UpgradeScreen/UpgradesPannel/Board";
const std::string kRows = kBoard + "/IngredientPage/Content/";

class DriverUpgrade : public ::testing::Test {
  protected:
    DriverSession game{{"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR}};

    json ask(const json& command) {
        json answer = game.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void tap(const std::string& path) {
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
        ask({{"cmd", "step"}, {"seconds", 0.1}});
    }
    int pref(const std::string& key) {
        return ask({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"];
    }
    std::string text(const std::string& path) {
        return ask(
            {{"cmd", "get"}, {"path", path}, {"component", "Text"}, {"field", "text"}})["value"];
    }
    bool shown(const std::string& name) {
        return !ask({{"cmd", "find"}, {"name", name}})["paths"].empty();
    }
};

TEST_F(DriverUpgrade, BuysByTapsAndMeetsTheOfferWhenShort) {
    ASSERT_TRUE(game.started());
    ask({{"cmd", "pref_set"}, {"key", "Level_Locking"}, {"value", 22}});
    ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 1000}});
    ask({{"cmd", "load"}, {"scene", "LevelScene"}});
    ask({{"cmd", "step"}, {"seconds", 0.5}});
    tap("LevelSelect/UpgradesButton");
    tap(kBoard + "/IngredientTab");

    tap(kRows + "BPattyUpgrade/UpgradeButton");
    EXPECT_EQ(pref("bPattyupdate"), 1);
    EXPECT_EQ(pref("bpattyprice"), 8);
    EXPECT_EQ(pref("totalCoins"), 300);
    EXPECT_EQ(text(kRows + "BPattyUpgrade/CoinPrice"), "900");
    EXPECT_EQ(text(kRows + "BPattyUpgrade/Advantage"), "8 to 11 price");

    // The fries sit at the end of the list: the wheel brings them in.
    EXPECT_FALSE(shown("FriesUpgrade"));
    ask({{"cmd", "wheel"}, {"path", kBoard + "/IngredientPage"}, {"notches", 20}});
    ask({{"cmd", "step"}, {"seconds", 0.5}});
    ASSERT_TRUE(shown("FriesUpgrade"));
    tap(kRows + "FriesUpgrade/UpgradeButton");  // 800 coins asked, 300 held
    EXPECT_EQ(pref("friesupdate"), 0);
    EXPECT_EQ(pref("totalCoins"), 300);
    EXPECT_TRUE(shown("OfferPanel"));
    EXPECT_TRUE(shown("VideoOffer"));
    tap("UpgradeScreen/OfferPanel/Board/CloseButton");
    EXPECT_FALSE(shown("OfferPanel"));
    tap(kBoard + "/CloseButton");
    EXPECT_FALSE(shown("UpgradesPannel"));
}

}  // namespace
