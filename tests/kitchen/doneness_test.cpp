// The doneness badge, played through the real kitchens: every item that cooks shows its state
// as a shape beside it (a filling disc, a tick, a warning, a cross under smoke), in step with
// the game's own flags, and the badge goes once the item has gone. A batch waiting on its holder
// and a hot dog kept warm on a steamer show done.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/DonenessBadge.h"
#include "kitchen/Maker.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

class Doneness : public KitchenPlay {
  protected:
    void openKitchen(const std::string& scene) {
        const int table = scene == "FoodTruck" ? 1 : 2;
        open(scene, 2, [table] {
            finishTutorials();
            unlockUpTo(table, 40);
        });
        pastTargetPanel();
    }
    std::string badgeOn(const std::string& station) {
        auto* badge = comp<DonenessBadge>("Kitchen/" + station + "/Doneness");
        return badge ? badge->state : "(no badge)";
    }
    // The badge pictures drawn this frame within a station's area, in draw order.
    std::vector<std::string> drawnOn(const std::string& station) {
        const eng::Vec3 at = this->at("Kitchen/" + station)->position();
        std::vector<std::string> seen;
        for (const eng::DrawItem& item : engine_->drawList().items) {
            const bool badge = item.picture.rfind("doneness_", 0) == 0 || item.picture == "smoke";
            if (badge && std::abs(item.x - at.x) < 1 && std::abs(item.y - at.y) < 1.2f)
                seen.push_back(item.picture);
        }
        return seen;
    }
    float pieFill(const std::string& station) {
        return comp<eng::Image>("Kitchen/" + station + "/Doneness/Fill")->fillAmount;
    }
};

struct StoveCase {
    const char* scene;
    const char* dispenser;
    const char* stove;
    const char* bread;  // what a plate needs first to take the item, if anything
};

class StoveDoneness : public Doneness, public ::testing::WithParamInterface<StoveCase> {};

TEST_P(StoveDoneness, FollowsTheItemFromRawToBurntAndGoesWithIt) {
    const StoveCase& c = GetParam();
    openKitchen(c.scene);
    EXPECT_EQ(badgeOn(c.stove), "");
    EXPECT_TRUE(drawnOn(c.stove).empty()) << "an idle stove shows nothing";

    tap(std::string("Kitchen/") + c.dispenser);
    Stove* s = stove(c.stove);
    step(0.3f);
    ASSERT_NE(onStove(c.stove), nullptr);
    EXPECT_EQ(badgeOn(c.stove), "cooking");
    EXPECT_LT(pieFill(c.stove), 0.15f) << "the disc starts out empty";
    EXPECT_EQ(drawnOn(c.stove), (std::vector<std::string>{"doneness_back", "doneness_fill"}));

    step(s->cookingTime / 2 - 0.3f);
    EXPECT_NEAR(pieFill(c.stove), 0.5f, 0.05f) << "and fills with the cooking time";

    step(s->cookingTime / 2 + 0.1f);
    ASSERT_TRUE(onStove(c.stove)->isCooked);
    EXPECT_EQ(badgeOn(c.stove), "done");
    EXPECT_EQ(drawnOn(c.stove), std::vector<std::string>{"doneness_done"});

    // Done until the last third of the burning time, then a warning until it burns.
    step(s->burningTime * (1 - DonenessBadge::kWarnBelow) - 0.3f);
    EXPECT_EQ(badgeOn(c.stove), "done");
    step(0.4f);
    EXPECT_EQ(badgeOn(c.stove), "warning");
    EXPECT_EQ(drawnOn(c.stove), std::vector<std::string>{"doneness_warn"});
    step(s->burningTime * DonenessBadge::kWarnBelow - 0.3f);
    ASSERT_FALSE(onStove(c.stove)->isBurned);
    EXPECT_EQ(badgeOn(c.stove), "warning");

    step(0.4f);
    ASSERT_TRUE(onStove(c.stove)->isBurned);
    EXPECT_EQ(badgeOn(c.stove), "burnt");
    EXPECT_EQ(drawnOn(c.stove), (std::vector<std::string>{"smoke", "doneness_burnt"}))
        << "the cross over the smoke";

    tap(onStove(c.stove)->gameObject());  // to the dustbin
    step(0.5f);
    EXPECT_EQ(onStove(c.stove), nullptr);
    EXPECT_EQ(badgeOn(c.stove), "");
    EXPECT_TRUE(drawnOn(c.stove).empty());
}

TEST_P(StoveDoneness, ACookedItemTakenToAPlateTakesNoBadgeAlong) {
    const StoveCase& c = GetParam();
    openKitchen(c.scene);
    if (c.bread) tap(std::string("Kitchen/") + c.bread);
    cookAndTap(c.dispenser, c.stove);
    step(0.5f);
    EXPECT_EQ(onStove(c.stove), nullptr) << "a plate took it";
    EXPECT_EQ(badgeOn(c.stove), "");
    EXPECT_TRUE(drawnOn(c.stove).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, StoveDoneness,
    ::testing::Values(StoveCase{"FoodTruck", "BurgerPatty", "BurgerStove1", "BurgerBread"},
                      StoveCase{"FoodTruck", "HotPatty", "HotDogStove1", "HotBread"},
                      StoveCase{"Table2New", "T2Steak", "SteakStove1", nullptr},
                      StoveCase{"Table2New", "T2BBQ", "BBQStove1", nullptr}),
    [](const auto& info) { return std::string(info.param.dispenser); });

TEST_F(Doneness, AFirstPattyHeldByItsLessonStaysDoneAndNeverWarns) {
    open("FoodTruck", 1, nullptr, false);  // a new player's first level
    step(4.0f + 3.0f);                     // the lesson's guest shows its burger
    tap("Kitchen/BurgerBread");
    tap("Kitchen/BurgerPatty");
    step(stove("BurgerStove1")->cookingTime + 0.1f);
    ASSERT_TRUE(onStove("BurgerStove1")->isCooked);
    EXPECT_EQ(badgeOn("BurgerStove1"), "done");
    // The lesson waits for the player with no countdown running: nothing to warn about.
    step(stove("BurgerStove1")->burningTime + 1);
    ASSERT_FALSE(onStove("BurgerStove1")->isBurned);
    EXPECT_EQ(badgeOn("BurgerStove1"), "done");
    EXPECT_EQ(drawnOn("BurgerStove1"), std::vector<std::string>{"doneness_done"});
}

TEST_F(Doneness, AHotDogKeptOnTheSteamerShowsDoneThereUntilAPlateTakesIt) {
    openKitchen("FoodTruck");
    tap("Kitchen/HotPatty");
    step(stove("HotDogStove1")->cookingTime + 0.1f);
    CookingItem* sausage = onStove("HotDogStove1");
    ASSERT_TRUE(sausage && sausage->isCooked);
    tap(sausage->gameObject());  // no hot-dog plate has bread: the steamer keeps it
    step(0.5f);
    ASSERT_EQ(sausage->steamer.get(), comp<Steamer>("Kitchen/Steamer1"));
    EXPECT_EQ(badgeOn("HotDogStove1"), "");
    EXPECT_EQ(badgeOn("Steamer1"), "done");
    step(60);
    EXPECT_EQ(badgeOn("Steamer1"), "done") << "it never nears burning there";
    EXPECT_EQ(drawnOn("Steamer1"), std::vector<std::string>{"doneness_done"});

    tap("Kitchen/HotBread");
    tap(sausage->gameObject());
    step(0.5f);
    EXPECT_EQ(badgeOn("Steamer1"), "");
}

struct BatchCase {
    const char* scene;
    const char* start;  // what the player taps to start a batch
    const char* maker;
    const char* holder;
};

class BatchDoneness : public Doneness, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchDoneness, TheMachineFillsItsDiscAndTheHeldBatchShowsATick) {
    const BatchCase& c = GetParam();
    openKitchen(c.scene);
    EXPECT_EQ(badgeOn(c.maker), "");
    EXPECT_EQ(badgeOn(c.holder), "");

    tap(std::string("Kitchen/") + c.start);
    Maker* m = comp<Maker>(std::string("Kitchen/") + c.maker);
    step(m->MakingTime / 2);
    EXPECT_EQ(badgeOn(c.maker), "cooking");
    EXPECT_NEAR(pieFill(c.maker), 0.5f, 0.05f);
    EXPECT_EQ(drawnOn(c.maker), (std::vector<std::string>{"doneness_back", "doneness_fill"}));
    EXPECT_EQ(badgeOn(c.holder), "");

    step(m->MakingTime / 2 + 0.3f);
    EXPECT_EQ(badgeOn(c.maker), "") << "the batch is out of the machine";
    EXPECT_EQ(badgeOn(c.holder), "done");
    EXPECT_EQ(drawnOn(c.holder), std::vector<std::string>{"doneness_done"});
}

INSTANTIATE_TEST_SUITE_P(
    Items, BatchDoneness,
    ::testing::Values(BatchCase{"FoodTruck", "FriesMaker", "FriesMaker", "FriesHolder0"},
                      BatchCase{"FoodTruck", "ChickenTray", "ChickenMaker", "ChickenHolder0"},
                      BatchCase{"Table2New", "FishTray", "FishMaker", "FishHolder0"}),
    [](const auto& info) { return std::string(info.param.maker); });

}  // namespace
}  // namespace kitchentest
