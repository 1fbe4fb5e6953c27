// The end of a level through the real scenes: stars, unlocks, banking, the panels' texts.
#include <gtest/gtest.h>

#include <optional>

#include "LevelTestKit.h"
#include "engine/Graphics.h"
#include "kitchen/Item.h"
#include "kitchen/Plate.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "screens/UpdateUIManager.h"

namespace leveltest {
namespace {

// Reads a result panel's text by child position, so the order of the children in the scene
// matters. On the pass panel 0 is tips, 1 coins without tips, 2 the total, 3 the title and 4 the
// guests; on the fail panel 0 is the title, 1 the target and 2 the coins earned.
std::string childText(eng::GameObject* parent, size_t i) {
    return parent->child(i)->get<eng::Text>()->text;
}

// The stars are one image filled in part: 0.3 shows one star, 0.65 two and 1 all three.
float starFill(LevelRun& run) {
    return run.result().LevelPassObj->child(5)->child(0)->get<eng::Image>()->fillAmount;
}

// The two restaurants keep their ratings under separate keys, so the same level number can hold a
// different rating in each.
int rating(const std::string& scene, int level) {
    return scene == "FoodTruck" ? Preferences::LevelRattingGetter(level)
                                : Preferences::t2LevelRattingGetter(level);
}

// Plays a level of the shipped file to its target and beyond, and wins it there.
struct Win {
    std::string scene;
    int level;
    // Coins earned beyond the target; 0 meets it exactly, which is still a win.
    int overTarget;
    int storedRating = 0;
    // The highest unlocked level stored before the scene loads. The cases fill this struct by
    // position, so the order of the fields must stay as it is.
    int unlocked = 1;
};

LevelOptions winOptions(const Win& w) {
    LevelOptions o;
    o.scene = w.scene;
    o.level = w.level;
    // The win is captured by value because this runs later, when the run loads its scene, and
    // callers pass a temporary that is gone by then.
    o.beforeLoad = [w](eng::Engine&) {
        std::string key = w.scene == "FoodTruck" ? "Level_Locking" : "t2Level_Locking";
        Preferences::setInt(key, w.unlocked);
        if (w.scene == "FoodTruck")
            Preferences::LevelRattingSetter(w.level, w.storedRating);
        else
            Preferences::t2LevelRattingSetter(w.level, w.storedRating);
    };
    return o;
}

// Wins without serving anybody: the coins are given to the table directly and the decision is
// called by hand. The reward is worked out from the loaded table's own target, so the cases hold
// whatever target the level has.
void earnAndWin(LevelRun& run, int overTarget) {
    run.step(3.2);
    run.table().GiveReward(run.table().TargetCoins + overTarget, 0, false);
    run.table().WinLoseDecision();
}

TEST(LevelResult, StarsFollowTheCoinsOverTheTargetAndOnlyEverRise) {
    struct Case {
        Win win;
        float fill;
        int rating;
    } cases[] = {
        {{"FoodTruck", 2, 0}, 1, 3},  // the first three levels of the first restaurant: 3 stars
        {{"Table2New", 2, 0}, 0.3f, 1},      {{"Table2New", 5, 19}, 0.3f, 1},
        {{"FoodTruck", 7, 20}, 0.65f, 2},    {{"FoodTruck", 7, 25}, 0.65f, 2},
        {{"Table2New", 7, 39}, 0.65f, 2},    {{"Table2New", 7, 40}, 1, 3},
        {{"FoodTruck", 7, 25, 3}, 0.65f, 3},  // a stored 3 stays
        {{"Table2New", 12, 0, 2}, 0.3f, 2},
    };
    for (const auto& c : cases) {
        LevelRun run(winOptions(c.win));
        earnAndWin(run, c.win.overTarget);
        std::string what = c.win.scene + " " + std::to_string(c.win.level) + " +" +
                           std::to_string(c.win.overTarget);
        EXPECT_FLOAT_EQ(starFill(run), c.fill) << what;
        EXPECT_EQ(rating(c.win.scene, c.win.level), c.rating) << what;
    }
    // The key is the prefix and the level number, nothing between.
    LevelRun run(winOptions({"Table2New", 12, 40}));
    earnAndWin(run, 40);
    EXPECT_EQ(run.engine().store().getInt("t2Level_Rating12", 0), 3);
}

// The level select's relaxed badge follows the stars it shows: a relaxed win that raises them
// sets it, a win with the clock running clears it, and a relaxed win below the stored stars
// leaves it as it was.
TEST(LevelResult, TheStoredStarsRememberWhetherTheyWereWonRelaxed) {
    struct Case {
        const char* what;
        Win win;
        bool relaxed;
        std::optional<int> storedBadge;  // absent: a store from before relaxed mode
        int badgeAfter;
    } cases[] = {
        {"first win, relaxed", {"Table2New", 7, 40}, true, std::nullopt, 1},
        {"first win, clock running", {"Table2New", 7, 40}, false, std::nullopt, 0},
        {"normal replay of a relaxed win", {"Table2New", 7, 0, 3}, false, 1, 0},
        {"relaxed replay below normal stars", {"Table2New", 7, 0, 2}, true, 0, 0},
        {"relaxed replay raising normal stars", {"FoodTruck", 7, 40, 1}, true, 0, 1},
        {"relaxed replay, same stars", {"FoodTruck", 7, 20, 2}, true, 1, 1},
    };
    for (const auto& c : cases) {
        LevelOptions o = winOptions(c.win);
        o.beforeLoad = [c, stored = o.beforeLoad](eng::Engine& e) {
            stored(e);
            Preferences::set_relaxedMode(c.relaxed ? 1 : 0);
            const int table = c.win.scene == "FoodTruck" ? 1 : 2;
            if (c.storedBadge) Preferences::set_relaxedStars(table, c.win.level, *c.storedBadge);
        };
        LevelRun run(std::move(o));
        earnAndWin(run, c.win.overTarget);
        const std::string key = (c.win.scene == "FoodTruck" ? "Level_Relaxed" : "t2Level_Relaxed") +
                                std::to_string(c.win.level);
        EXPECT_EQ(run.engine().store().getInt(key, -1), c.badgeAfter) << c.what;
        EXPECT_EQ(run.result().relaxedBadge->activeSelf(), c.relaxed) << c.what;
    }
}

// Only a win at the highest unlocked level moves the lock: level 5 with 5 unlocked gives 6, level
// 3 with 5 unlocked stays at 5. Level 40 is the last, so the lock stays at 40 and the "all levels
// done" object appears instead.
TEST(LevelResult, WinningTheHighestUnlockedLevelUnlocksTheNextUpToTheLast) {
    struct Case {
        Win win;
        int unlockedAfter;
        bool allDone;
    } cases[] = {
        {{"FoodTruck", 5, 0, 0, 5}, 6, false},
        {{"FoodTruck", 3, 0, 0, 5}, 5, false},  // an earlier level again unlocks nothing
        {{"Table2New", 9, 0, 0, 9}, 10, false},
        {{"FoodTruck", 40, 0, 0, 40}, 40, true},
        {{"Table2New", 40, 0, 0, 40}, 40, true},
    };
    for (const auto& c : cases) {
        LevelRun run(winOptions(c.win));
        earnAndWin(run, 0);
        std::string key = c.win.scene == "FoodTruck" ? "Level_Locking" : "t2Level_Locking";
        EXPECT_EQ(Preferences::getInt(key), c.unlockedAfter) << c.win.scene << c.win.level;
        EXPECT_EQ(run.result().allLevelsDoneObj->activeSelf(), c.allDone) << c.win.level;
    }
}

TEST(LevelResult, AWinBanksTheCoinsOnceAndShowsTheFigures) {
    // Level 2 is a warm-up whose target stays under 50.
    LevelRun run(winOptions({"FoodTruck", 2, 0, 0, 2}));
    ASSERT_LE(leveltest::shippedTarget(1, 2), 50);
    run.engine().store().setInt("totalCoins", 100);
    run.step(3.2);
    run.table().GiveReward(38, 12, true);  // 50 coins of which 12 tips
    run.table().WinLoseDecision();
    run.table().WinLoseDecision();  // a second decision of the same level changes nothing
    EXPECT_EQ(Preferences::totalCoins(), 150);
    EXPECT_EQ(Preferences::Ads_Play(), 1);
    eng::GameObject* pass = run.result().LevelPassObj.get();
    EXPECT_EQ(childText(pass, 3), "Level 2 Completed");
    EXPECT_EQ(childText(pass, 4), "1/" + std::to_string(leveltest::shippedGuests(1, 2)));
    EXPECT_TRUE(run.result().levelcompleteParts->activeSelf());
    // The totals count up while the panel grows in.
    run.step(LevelComplete::kPanelGrowSeconds / 2);
    const int halfway = std::stoi(childText(pass, 2));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 50);
    // Game time goes on after a win; the panel grows to full size.
    run.step(1.6 - LevelComplete::kPanelGrowSeconds / 2);
    EXPECT_EQ(childText(pass, 0), "12");
    EXPECT_EQ(childText(pass, 1), "38");
    EXPECT_EQ(childText(pass, 2), "50");
    EXPECT_FLOAT_EQ(run.result().levelComplete->localScale.x, 1);
    EXPECT_EQ(run.engine().clock().timeScale, 1);
    EXPECT_FALSE(run.kitchenProbe().enabled());
}

// One coin short of the target is the closest possible loss. The bank, the lock and the stored
// rating must keep the values set before loading, but the ad counter rises as it does after a win.
TEST(LevelResult, ALossBanksNothingAndStopsTime) {
    LevelRun run(winOptions({"Table2New", 3, 0, 1, 3}));
    run.engine().store().setInt("totalCoins", 100);
    run.step(3.2);
    run.table().GiveReward(run.table().TargetCoins - 1, 0, false);
    run.table().WinLoseDecision();
    EXPECT_EQ(Preferences::totalCoins(), 100);
    EXPECT_EQ(Preferences::t2Level_Locking(), 3);
    EXPECT_EQ(Preferences::t2LevelRattingGetter(3), 1);
    EXPECT_EQ(Preferences::Ads_Play(), 1);
    EXPECT_EQ(run.engine().clock().timeScale, 0);
    eng::GameObject* fail = run.result().levelFailObj.get();
    EXPECT_EQ(childText(fail, 0), "Level 3 Failed");
    EXPECT_EQ(childText(fail, 1), std::to_string(run.table().TargetCoins));
    EXPECT_EQ(childText(fail, 2), std::to_string(run.table().TargetCoins - 1));
}

// The decision itself raises the ad counter to 1. Next moves on to level 6 and leaves the counter
// there, while Replay, Menu and Home keep level 5 and raise it to 2.
TEST(LevelResult, ButtonsLeaveTheKitchenWithTimeRunningAgain) {
    struct Case {
        const char* button;
        int levelAfter;
        int adsPlay;
    } cases[] = {
        {"Panels/LevelComplete/NextButton", 6, 1},
        {"Panels/LevelComplete/ReplayButton", 5, 2},
        {"Panels/LevelComplete/MenuButton", 5, 2},
        {"Panels/LevelComplete/HomeButton", 5, 2},
    };
    for (const auto& c : cases) {
        // Each button needs its own run, because tapping one leaves the kitchen.
        LevelRun run(winOptions({"FoodTruck", 5, 0, 0, 5}));
        earnAndWin(run, 0);
        run.step(1.6);
        run.tap(c.button);
        run.frames(2);
        EXPECT_EQ(UpdateUIManager::CurrentLevelNumber, c.levelAfter) << c.button;
        EXPECT_EQ(Preferences::Ads_Play(), c.adsPlay) << c.button;
        EXPECT_EQ(run.engine().clock().timeScale, 1);
    }
}

// A result opens over the kitchen while the player may still be tapping at it: for its first
// 0.4 s its buttons take no tap, counted in frames, since a loss stops game time.
TEST(LevelResult, ButtonsTakeNoTapInThePanelsFirstMoment) {
    struct Case {
        const char* home;
        bool win;
    } cases[] = {{"Panels/LevelComplete/HomeButton", true}, {"Panels/LevelFail/HomeButton", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        LevelRun run(winOptions({"FoodTruck", 5, 0, 0, 5}));
        run.step(3.2);
        if (c.win) run.table().GiveReward(run.table().TargetCoins, 0, false);
        run.table().WinLoseDecision();
        ASSERT_TRUE(run.result().shown());
        run.tap(c.home);  // the frame it appears in
        run.frames(static_cast<int>(0.3f / kFrame));
        run.tap(c.home);
        run.frames(2);
        EXPECT_EQ(run.world().activeSceneName(), "FoodTruck") << "taps meant for the kitchen";
        run.frames(static_cast<int>(0.1f / kFrame));
        run.tap(c.home);
        run.frames(2);
        EXPECT_EQ(run.world().activeSceneName(), "LoadingScene") << "a settled panel answers";
    }
}

// Follows Next through the loading scene and back, then checks that the new table has read level 6
// and its target, not just that the level number went up.
TEST(LevelResult, NextPlaysTheFollowingLevelInTheSameKitchen) {
    LevelRun run(winOptions({"FoodTruck", 5, 0, 0, 5}));
    earnAndWin(run, 0);
    run.step(1.6);
    run.tap("Panels/LevelComplete/NextButton");
    run.frames(2);
    EXPECT_EQ(run.world().activeSceneName(), "LoadingScene");
    run.step(3.5);
    EXPECT_EQ(run.world().activeSceneName(), "FoodTruck");
    EXPECT_EQ(run.table().Current_Level, 6);
    EXPECT_EQ(run.table().TargetCoins, shippedTarget(1, 6));
}

// Winning level 3 opens the stations of level 4 on the way, past the level select that would
// otherwise open them: Next plays level 4 with them, and its lesson can be followed to the end.
TEST(LevelResult, NextFromLevelThreeOpensLevelFourAndItsLessonCanBeFollowed) {
    // One step of a lesson. Its flag is stored as 1 when the lesson asks for the step and as 2
    // once the player has done it.
    struct LessonStep {
        const char* flag;  // becomes 1 when the lesson asks for this step
        const char* tap;   // the item to tap, or the stove whose cooked item to tap
        bool onStove;
    };
    struct Case {
        const char* scene;
        // Lessons of earlier levels, stored as finished (2) so that they do not come up in place
        // of the level 4 lesson.
        std::vector<std::pair<const char*, int>> earlierLessons;
        // Locks that must be 0 before the win and 1 once level 4 is loaded.
        std::vector<const char*> keys;
        std::vector<const char*> stations;
        std::vector<LessonStep> lesson;
    } cases[] = {
        {"FoodTruck",
         {{"bBreadtut", 2}, {"bPattytutTap", 2}, {"bPattytutDrag", 2}, {"orderServeTut", 2}},
         {"hPlateLock", "hotStoveLock", "hPattyLock", "hBraedLock", "steamerLock"},
         {"Kitchen/HotPlate1", "Kitchen/HotDogStove1", "Kitchen/HotPatty", "Kitchen/HotBread",
          "Kitchen/Steamer1"},
         {{"hBreadtut", "Kitchen/HotBread", false},
          {"hPattytutTap", "Kitchen/HotPatty", false},
          {"hPattytutDrag", "Kitchen/HotDogStove1", true}}},
        {"Table2New",
         {{"t2SteaktutTap", 2}, {"t2SteaktutDrag", 2}, {"t2orderServeTut", 2}},
         {"t2BBQLock", "t2BBQPlateLock", "t2BBQStoveLock"},
         {"Kitchen/BBQPlate1", "Kitchen/BBQStove1", "Kitchen/T2BBQ"},
         {{"t2BBQtutTap", "Kitchen/T2BBQ", false}, {"t2BBQtutDrag", "Kitchen/BBQStove1", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LevelOptions o = winOptions({c.scene, 3, 0, 0, 3});
        // Wraps the preparation from winOptions, which sets the lock and the rating, instead of
        // replacing it. The old function is copied into the new one before the assignment
        // overwrites it.
        o.beforeLoad = [first = o.beforeLoad, lessons = c.earlierLessons](eng::Engine& e) {
            first(e);
            for (const auto& [flag, value] : lessons) Preferences::setInt(flag, value);
        };
        LevelRun run(std::move(o));
        // Confirms that the stations are still closed at this point, so the later check for 1 can
        // only pass if winning and going on has opened them.
        for (const char* key : c.keys) ASSERT_EQ(Preferences::getInt(key), 0) << key;
        earnAndWin(run, 0);
        run.step(1.6);
        run.tap("Panels/LevelComplete/NextButton");
        run.frames(2);
        ASSERT_EQ(run.world().activeSceneName(), "LoadingScene");
        run.step(3.4);
        ASSERT_EQ(run.world().activeSceneName(), c.scene);
        EXPECT_EQ(run.table().Current_Level, 4);
        for (const char* key : c.keys) EXPECT_EQ(Preferences::getInt(key), 1) << key;
        for (const char* path : c.stations) {
            eng::GameObject* station = run.world().findPath(path);
            ASSERT_NE(station, nullptr) << path;
            // Starts as locked, so an object with none of the four station components fails the
            // check rather than passing unnoticed.
            bool locked = true;
            if (auto* i = station->get<Item>()) locked = i->islocked;
            if (auto* p = station->get<Plate>()) locked = p->islocked;
            if (auto* s = station->get<Stove>()) locked = s->islocked;
            if (auto* s = station->get<Steamer>()) locked = s->islocked;
            EXPECT_FALSE(locked) << path;
        }
        for (const LessonStep& step : c.lesson) {
            SCOPED_TRACE(step.flag);
            // Waits up to 8 s of play for the lesson to ask, since a step may have to wait for
            // something such as cooking.
            ASSERT_TRUE(run.stepUntil([&] { return Preferences::getInt(step.flag) == 1; }, 8))
                << "the lesson never asks for this step";
            eng::GameObject* target = run.world().findPath(step.tap);
            ASSERT_NE(target, nullptr);
            if (step.onStove) {
                // The cooked item has no fixed path to list in the table, so it is taken from the
                // stove at this moment and tapped by its current path.
                eng::GameObject* cooked = target->get<Stove>()->Item_On_Stove.get();
                ASSERT_NE(cooked, nullptr) << "nothing is cooking";
                run.tap(cooked->path());
            } else {
                run.tap(step.tap);
            }
        }
        // The flags are checked after all the taps, so each step must also have stayed at 2 while
        // the later ones ran.
        for (const LessonStep& step : c.lesson)
            EXPECT_EQ(Preferences::getInt(step.flag), 2) << step.flag;
        // The lesson done, the level's customers come.
        EXPECT_TRUE(run.stepUntil([&] { return run.table().Customer_Counter >= 1; }, 5));
    }
}

}  // namespace
}  // namespace leveltest
