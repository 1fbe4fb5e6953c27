// The tutorials as a new player meets them, played through the real kitchen scenes with taps
// and game time: where the hand points, what the panel says, how the customers are held, and
// which value each progress flag ends at.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/shared/SimulatedAds.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/BPattyStoves.h"
#include "kitchen/BurgerBread.h"
#include "kitchen/BurgerPatty.h"
#include "kitchen/BurgerPlate.h"
#include "kitchen/CookingItem.h"
#include "kitchen/HPattyStoves.h"
#include "kitchen/HotBread.h"
#include "kitchen/HotPatty.h"
#include "kitchen/HotPlate.h"
#include "kitchen/Stove.h"
#include "kitchen/T2BBQ.h"
#include "kitchen/T2BBQPlate.h"
#include "kitchen/T2BBQStove.h"
#include "kitchen/T2Steak.h"
#include "kitchen/T2SteakPlate.h"
#include "kitchen/T2SteakStove.h"
#include "level/Customer.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/LevelUnlocks.h"
#include "screens/Tutorial.h"

namespace {

// Plays both kitchens' tutorials with real taps and game time. A test opens a level with play(),
// waits for a progress flag with untilFlag(), checks the hand, the text and which stations are
// open, then taps to move on. The flags are kept in Preferences, so a test about a player who
// already knows some lessons writes them before play(). Within a level all time passes through
// frame(), which also updates the two running records that later checks read.
constexpr float kFrame = 1.0f / 60.0f;

eng::EngineConfig dataConfig() {
    eng::EngineConfig c;
    c.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    c.dataDir = COUNTER_RUSH_DATA_DIR;
    return c;
}

struct Flag {
    const char* key;
    // 0 before the step comes up, 1 while it waits for the player, 2 once it is done.
    int value;
};

class TutorialScenario : public ::testing::Test {
  protected:
    eng::Engine e{dataConfig()};
    // The most customers seated at once in any frame since play().
    int mostSeated = 0;
    // Once true it stays true until play() or a test clears it, so even a single frame with the
    // hand is caught.
    bool pointerEverShown = false;

    void SetUp() override { game::registerScenes(e.world()); }

    // What a level button does after the level select's unlock pass, then the kitchen opens.
    void play(const char* scene, int level) {
        // The unlock pass takes the restaurant's number: 1 for FoodTruck, 2 for any other scene.
        // The std::string makes this compare the text, since two const char pointers would compare
        // addresses.
        LevelUnlocks::Run(std::string(scene) == "FoodTruck" ? 1 : 2);
        game::chooseLevel(scene, level);
        ASSERT_TRUE(e.world().loadSceneNow(scene));
        // Started afresh for each level, as one test opens two and the first one's hand must not
        // count against the second.
        mostSeated = 0;
        pointerEverShown = false;
        frame();
        ASSERT_NE(tut(), nullptr);
    }

    // Looks at the scene after each frame. Calling e.frame() directly would let a second customer
    // or a brief hand go by unrecorded.
    void frame() {
        e.frame(kFrame);
        mostSeated = std::max(mostSeated, seated());
        pointerEverShown = pointerEverShown || pointerShown();
    }
    void seconds(float s) {
        // Time is a sum of float steps, so rounding can make the count differ by a frame; the
        // tests leave a margin around the moments they wait for.
        for (float t = 0; t < s; t += kFrame) frame();
    }
    // Steps time until done() holds; false if it never does within the limit.
    bool until(const std::function<bool()>& done, float limit) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool untilFlag(const char* key, int value, float limit) {
        return until([&] { return Preferences::getInt(key) == value; }, limit);
    }

    // Press and release arrive within one frame at the object's place on the screen. On null the
    // assertion fails the test but leaves only this helper, so the caller carries on.
    void tap(eng::GameObject* o) {
        ASSERT_NE(o, nullptr);
        eng::Vec2 at = e.camera().worldToScreen(o->position());
        e.input().press(at.x, at.y);
        e.input().release(at.x, at.y);
        frame();
    }

    // Can be null without a living tutorial. The checks made on each frame allow for that;
    // stepItem() does not and needs an open kitchen.
    Tutorial* tut() { return Tutorial::instance.alive(); }
    eng::GameObject* stepItem(int k) {
        return tut()->tutorialItems.at(static_cast<size_t>(k)).get();
    }
    bool pointerShown() {
        Tutorial* t = tut();
        return t && t->pointer && t->pointer->gameObject()->activeInHierarchy();
    }
    std::string shownText() {
        Tutorial* t = tut();
        // A hidden panel reads as empty even if its text object still holds the last step's words.
        if (!t || !t->textShow || !t->textShow->gameObject()->activeInHierarchy()) return "";
        return t->textShow->text;
    }
    // The hand stands over step item k, a little above it.
    ::testing::AssertionResult pointsAt(int k) {
        if (!pointerShown()) return ::testing::AssertionFailure() << "no pointer";
        // How far the hand stands above its item: for an item at y = -3 it is expected at -1.9 in
        // Table2New and at -2.5 in the food truck.
        float lift = e.world().activeSceneName() == "Table2New" ? 1.1f : 0.5f;
        eng::Vec3 p = tut()->pointer->gameObject()->position();
        eng::Vec3 at = stepItem(k)->position();
        if (std::abs(p.x - at.x) > 1e-4f || std::abs(p.y - (at.y + lift)) > 1e-4f)
            return ::testing::AssertionFailure()
                   << "pointer at (" << p.x << ", " << p.y << "), item " << k << " at (" << at.x
                   << ", " << at.y << ")";
        return ::testing::AssertionSuccess();
    }
    // A station is open when its box collider is enabled; an item without one counts as closed.
    bool open(int k) {
        auto* box = stepItem(k)->get<eng::BoxCollider>();
        return box && box->enabled();
    }

    int seated() {
        int n = 0;
        // Adds 1 for each customer whose isSent is set.
        for (Customer* c : e.world().findAll<Customer>(true)) n += c->isSent;
        return n;
    }
    Table_Manager* driver() { return e.world().findFirst<Table_Manager>(); }
    // The item lying on the stove that step item k stands for.
    eng::GameObject* onStove(int k) { return stepItem(k)->get<Stove>()->Item_On_Stove.get(); }

    // Compares only the flags listed; the others may hold any value.
    void expectFlags(const std::vector<Flag>& flags) {
        for (const auto& f : flags) EXPECT_EQ(Preferences::getInt(f.key), f.value) << f.key;
    }
};

// These lists serve twice: as the expected end of a lesson, and as the starting flags of a player
// who has already had it.
const std::vector<Flag> kBurgerDone{
    {"bBreadtut", 2}, {"bPattytutTap", 2}, {"bPattytutDrag", 2}, {"orderServeTut", 2}};
const std::vector<Flag> kHotDogDone{{"hBreadtut", 2}, {"hPattytutTap", 2}, {"hPattytutDrag", 2}};
const std::vector<Flag> kSteakDone{
    {"t2SteaktutTap", 2}, {"t2SteaktutDrag", 2}, {"t2orderServeTut", 2}};
// The tikka has no bread step and no serving step, so two flags finish it.
const std::vector<Flag> kTikkaDone{{"t2BBQtutTap", 2}, {"t2BBQtutDrag", 2}};

// A new player's first level: bread, patty, cooked patty, serve, one customer at a time.
TEST_F(TutorialScenario, FirstBurgerIsTaughtStepByStep) {
    play("FoodTruck", 1);
    // Confirms what the item numbers stand for, since the rest of the test speaks of stations only
    // by number.
    ASSERT_TRUE(stepItem(0)->get<BurgerBread>());
    ASSERT_TRUE(stepItem(1)->get<BurgerPatty>());
    ASSERT_TRUE(stepItem(2)->get<BPattyStoves>());
    ASSERT_TRUE(stepItem(3)->get<BurgerPlate>());
    // Both stations stay shut until their step comes, so a new player cannot get ahead of the
    // lesson.
    EXPECT_FALSE(open(0));
    EXPECT_FALSE(open(1));

    // The first customer shows its order and the bread step begins.
    ASSERT_TRUE(untilFlag("bBreadtut", 1, 15));
    EXPECT_EQ(seated(), 1);
    EXPECT_TRUE(pointsAt(0));
    EXPECT_EQ(shownText(), "Tap Burger bread");
    EXPECT_TRUE(open(0));
    EXPECT_FALSE(open(1));

    // One tap closes the bread step and opens the patty step within the same frame, so the flags
    // are checked without waiting.
    tap(stepItem(0));
    expectFlags({{"bBreadtut", 2}, {"bPattytutTap", 1}, {"bPattytutDrag", 0}});
    EXPECT_TRUE(pointsAt(1));
    EXPECT_EQ(shownText(), "Tap Burger patty to cook");
    EXPECT_TRUE(open(1));

    tap(stepItem(1));
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(shownText(), "");
    // Kept because the later tap goes to this patty, not to the stove it lies on.
    eng::GameObject* patty = onStove(2);
    ASSERT_NE(patty, nullptr);

    // Cooked after 7 s: point at it on its stove; it does not burn while the step waits.
    seconds(6.8f);
    // At 6.8 s the step must not have begun; the half second allowed next takes in the 7 s mark.
    EXPECT_EQ(Preferences::bPattytutDrag(), 0);
    ASSERT_TRUE(untilFlag("bPattytutDrag", 1, 0.5f));
    expectFlags({{"bPattytutTap", 2}});
    EXPECT_TRUE(pointsAt(2));
    EXPECT_EQ(shownText(), "Tap cooked patty to place in burger");
    seconds(10);
    EXPECT_TRUE(patty->get<CookingItem>()->isCooked);
    EXPECT_FALSE(patty->get<CookingItem>()->isBurned);

    tap(patty);
    expectFlags({{"bPattytutDrag", 2}, {"orderServeTut", 1}});
    EXPECT_TRUE(pointsAt(3));
    EXPECT_EQ(shownText(), "Tap burger to serve customer");
    EXPECT_EQ(stepItem(3)->get<BurgerPlate>()->ItemId, "T1_A1");

    tap(stepItem(3));
    // Serving is not finished in the frame of the tap, so the flag gets up to a second.
    ASSERT_TRUE(untilFlag("orderServeTut", 2, 1));
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(shownText(), "");
    expectFlags(kBurgerDone);

    // The next customer only comes once the first has paid and gone; nothing more is taught.
    pointerEverShown = false;
    // A count of 2 with one seated means the second customer has come and the first has left.
    ASSERT_TRUE(until([&] { return driver()->Customer_Counter == 2 && seated() == 1; }, 20));
    seconds(5);
    // Not reset since play(), so this covers the whole level, including the change from the first
    // customer to the second.
    EXPECT_EQ(mostSeated, 1);
    EXPECT_FALSE(pointerEverShown);
    expectFlags(kBurgerDone);
}

TEST_F(TutorialScenario, ReplayingTheFirstLevelShowsNothing) {
    // Marks the burger lessons as done before the level opens, so its stations are open from the
    // first frame.
    for (const auto& f : kBurgerDone) Preferences::setInt(f.key, f.value);
    play("FoodTruck", 1);
    EXPECT_TRUE(open(0));
    EXPECT_TRUE(open(1));
    seconds(20);
    EXPECT_GE(mostSeated, 2);  // the full opening wave, not one at a time
    EXPECT_FALSE(pointerEverShown);
    EXPECT_EQ(shownText(), "");
    expectFlags(kBurgerDone);
}

// Level 4 holds its customers until the first sausage lands on a hot-dog plate.
TEST_F(TutorialScenario, HotDogHoldsTheLevelUntilTheFirstSausageIsPlated) {
    // Stored before play(), which starts with the unlock pass.
    Preferences::set_Level_Locking(4);
    for (const auto& f : kBurgerDone) Preferences::setInt(f.key, f.value);
    play("FoodTruck", 4);
    // The hot-dog stations are items 7 to 9; their plate is item 4, checked at the end.
    ASSERT_TRUE(stepItem(7)->get<HotBread>());
    ASSERT_TRUE(stepItem(8)->get<HotPatty>());
    ASSERT_TRUE(stepItem(9)->get<HPattyStoves>());
    EXPECT_FALSE(open(7));
    EXPECT_FALSE(open(8));

    // Unlike the burger lesson, this one begins with nobody seated.
    ASSERT_TRUE(untilFlag("hBreadtut", 1, 4));
    EXPECT_TRUE(pointsAt(7));
    EXPECT_EQ(shownText(), "Tap Hotdog bread");
    EXPECT_TRUE(open(7));

    tap(stepItem(7));
    expectFlags({{"hBreadtut", 2}, {"hPattytutTap", 1}});
    EXPECT_TRUE(pointsAt(8));
    EXPECT_EQ(shownText(), "Tap Hotdog patty to cook");
    EXPECT_TRUE(open(8));

    tap(stepItem(8));
    EXPECT_FALSE(pointerShown());
    eng::GameObject* sausage = onStove(9);
    ASSERT_NE(sausage, nullptr);
    ASSERT_TRUE(untilFlag("hPattytutDrag", 1, 7.5f));
    expectFlags({{"hPattytutTap", 2}});
    EXPECT_TRUE(pointsAt(9));
    EXPECT_EQ(shownText(), "Tap cooked patty to place in hotdog");

    // Far longer than the 4 s a released level takes to send its first customer, so a count of 0
    // shows the level is really held.
    seconds(10);
    EXPECT_EQ(driver()->Customer_Counter, 0);
    EXPECT_EQ(seated(), 0);
    EXPECT_FALSE(sausage->get<CookingItem>()->isBurned);

    tap(sausage);
    // The tap that plates the sausage ends the lesson; no serving step follows, as that was taught
    // with the burger.
    expectFlags(kHotDogDone);
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(stepItem(4)->get<HotPlate>()->MainItem1);
    // Released at once: the first customer is handed over 4 s later, and more follow.
    ASSERT_TRUE(until([&] { return driver()->Customer_Counter == 1; }, 4.2f));
    seconds(10);
    EXPECT_GE(driver()->Customer_Counter, 2);
    expectFlags(kHotDogDone);
}

TEST_F(TutorialScenario, ReplayingLevelFourStartsAtOnceAndShowsNothing) {
    Preferences::set_Level_Locking(4);
    for (const auto& f : kBurgerDone) Preferences::setInt(f.key, f.value);
    for (const auto& f : kHotDogDone) Preferences::setInt(f.key, f.value);
    play("FoodTruck", 4);
    EXPECT_TRUE(open(7));
    EXPECT_TRUE(open(8));
    seconds(8);
    // With the lesson done the first customer comes by itself, without any tap.
    EXPECT_EQ(driver()->Customer_Counter, 1);
    seconds(10);
    EXPECT_FALSE(pointerEverShown);
    expectFlags(kHotDogDone);
}

TEST_F(TutorialScenario, FirstSteakIsTaughtStepByStep) {
    play("Table2New", 1);
    ASSERT_TRUE(stepItem(0)->get<T2Steak>());
    ASSERT_TRUE(stepItem(1)->get<T2SteakStove>());
    ASSERT_TRUE(stepItem(2)->get<T2SteakPlate>());
    EXPECT_FALSE(open(0));

    // There is no bread here, so the steak's tap is the first step, again once a customer is
    // seated.
    ASSERT_TRUE(untilFlag("t2SteaktutTap", 1, 15));
    EXPECT_EQ(seated(), 1);
    EXPECT_TRUE(pointsAt(0));
    EXPECT_EQ(shownText(), "Tap steak to cook");
    EXPECT_TRUE(open(0));

    tap(stepItem(0));
    EXPECT_FALSE(pointerShown());
    eng::GameObject* steak = onStove(1);
    ASSERT_NE(steak, nullptr);
    ASSERT_TRUE(untilFlag("t2SteaktutDrag", 1, 7.5f));
    expectFlags({{"t2SteaktutTap", 2}});
    EXPECT_TRUE(pointsAt(1));
    EXPECT_EQ(shownText(), "Tap cooked steak to place in plate");

    tap(steak);
    // Plating the steak goes straight on to the serving step in the same frame.
    expectFlags({{"t2SteaktutDrag", 2}, {"t2orderServeTut", 1}});
    EXPECT_TRUE(pointsAt(2));
    EXPECT_EQ(shownText(), "Tap cooked steak to serve customer");
    EXPECT_EQ(stepItem(2)->get<T2SteakPlate>()->ItemId, "T2_A1");

    tap(stepItem(2));
    ASSERT_TRUE(untilFlag("t2orderServeTut", 2, 1));
    EXPECT_FALSE(pointerShown());
    expectFlags(kSteakDone);

    pointerEverShown = false;
    ASSERT_TRUE(until([&] { return driver()->Customer_Counter == 2 && seated() == 1; }, 20));
    // Counted since the level opened, so the first two customers never sat together.
    EXPECT_EQ(mostSeated, 1);
    EXPECT_FALSE(pointerEverShown);
    expectFlags(kSteakDone);
}

TEST_F(TutorialScenario, TikkaHoldsLevelFourUntilTheFirstTikkaIsPlated) {
    Preferences::set_t2Level_Locking(4);
    // The steak lessons count as known, which leaves only the tikka to teach.
    for (const auto& f : kSteakDone) Preferences::setInt(f.key, f.value);
    play("Table2New", 4);
    ASSERT_TRUE(stepItem(3)->get<T2BBQ>());
    ASSERT_TRUE(stepItem(4)->get<T2BBQStove>());
    EXPECT_FALSE(open(3));

    ASSERT_TRUE(untilFlag("t2BBQtutTap", 1, 4));
    EXPECT_TRUE(pointsAt(3));
    EXPECT_EQ(shownText(), "Tap Tikka to cook");
    EXPECT_TRUE(open(3));

    tap(stepItem(3));
    EXPECT_FALSE(pointerShown());
    eng::GameObject* tikka = onStove(4);
    ASSERT_NE(tikka, nullptr);
    ASSERT_TRUE(untilFlag("t2BBQtutDrag", 1, 7.5f));
    expectFlags({{"t2BBQtutTap", 2}});
    EXPECT_TRUE(pointsAt(4));
    EXPECT_EQ(shownText(), "Tap cooked Tikka to place in plate");
    // Longer than the 4.2 s allowed below for the first customer after the release, so 0 means
    // held and not merely late.
    seconds(5);
    EXPECT_EQ(driver()->Customer_Counter, 0);

    tap(tikka);
    expectFlags(kTikkaDone);
    EXPECT_FALSE(pointerShown());
    ASSERT_TRUE(until([&] { return driver()->Customer_Counter == 1; }, 4.2f));

    // Played again, the level starts like any other and teaches nothing.
    play("Table2New", 4);
    // The flags from the first run are still stored at 2, so the station is open at once.
    EXPECT_TRUE(open(3));
    seconds(12);
    EXPECT_GE(driver()->Customer_Counter, 1);
    EXPECT_FALSE(pointerEverShown);
    expectFlags(kTikkaDone);
    // The tikka lesson and the replay must leave the steak's flags as they were.
    expectFlags(kSteakDone);
}

}  // namespace
