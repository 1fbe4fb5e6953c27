// The start of the tutorial levels 1 and 4 in both kitchens.
#include <gtest/gtest.h>

#include "LevelTestKit.h"

namespace leveltest {
namespace {

// Checks are made this long before and after a due time, which leaves room for the frame in which
// the event happens.
constexpr double kSlack = 0.05;

struct Restaurant {
    const char* scene;
    const char* serveTut;
    // The flag of the last step in the level 4 lesson; below 2 it holds the level back.
    const char* level4Tut;
};
const Restaurant kRestaurants[] = {{"FoodTruck", "orderServeTut", "hPattytutDrag"},
                                   {"Table2New", "t2orderServeTut", "t2BBQtutDrag"}};

// Stores one tutorial flag before the scene loads, so the level already finds it when it decides
// how to start. The key is copied into a string that the callback owns.
LevelOptions tutorialLevel(const Restaurant& r, int level, const char* key, int value) {
    LevelOptions o;
    o.scene = r.scene;
    o.level = level;
    std::string k = key;
    o.beforeLoad = [k, value](eng::Engine&) { Preferences::setInt(k, value); };
    return o;
}

// With serving not yet taught, the first customer comes at 4 s instead of 7 s: none at 3.95 s, one
// at 4.05 s. By 24 s an ordinary opening wave would have sent a second, so a count still at 1
// shows that no wave is running.
TEST(TutorialLevels, LevelOneServesOneCustomerAtATimeUntilServingHasBeenTaught) {
    for (const auto& r : kRestaurants) {
        LevelRun run(tutorialLevel(r, 1, r.serveTut, 0));
        run.step(4 - kSlack);
        EXPECT_EQ(run.table().Customer_Counter, 0) << r.scene;
        run.step(2 * kSlack);
        EXPECT_EQ(run.table().Customer_Counter, 1) << r.scene;
        EXPECT_NE(run.otherUI().timerText->text, "0:00") << "the countdown starts with it";
        EXPECT_TRUE(run.table().isTutorialLevel);
        EXPECT_TRUE(run.customer(0).isTutorialLevel) << r.scene;
        run.step(20);
        EXPECT_EQ(run.table().Customer_Counter, 1) << "no opening wave " << r.scene;
    }
}

// A stored 1 is enough for the ordinary start: the first customer at 7 s and the second at 16 s,
// checked at 7.05 s and 16.05 s.
TEST(TutorialLevels, LevelOneAfterTheServingTutorialStartsLikeAnyOther) {
    for (const auto& r : kRestaurants) {
        LevelRun run(tutorialLevel(r, 1, r.serveTut, 1));
        run.step(7 + kSlack);
        EXPECT_EQ(run.table().Customer_Counter, 1) << r.scene;
        EXPECT_FALSE(run.customer(0).isTutorialLevel);
        run.step(9);
        EXPECT_EQ(run.table().Customer_Counter, 2) << r.scene;
    }
}

// Stored values 0 and 1 hold the level, 2 and above let it run. After 30 s a level that is not
// held has long passed its first customer at 7 s and its countdown start at 3 s.
TEST(TutorialLevels, LevelFourHoldsUntilTheFirstSausageOrTikkaIsOnAPlate) {
    struct Case {
        int stored;
        bool held;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& r : kRestaurants) {
        for (const auto& c : cases) {
            LevelRun run(tutorialLevel(r, 4, r.level4Tut, c.stored));
            run.step(30);
            EXPECT_EQ(run.table().Customer_Counter == 0, c.held) << r.scene << " " << c.stored;
            // A held level's clock still shows its full length: no countdown has run.
            EXPECT_EQ(run.otherUI().timerText->text == OtherUI::timeText(run.table().LevelTime),
                      c.held)
                << r.scene;
        }
    }
}

TEST(TutorialLevels, PlacingTheFirstItemReleasesLevelFourAtOnce) {
    for (const auto& r : kRestaurants) {
        const bool first = std::string(r.scene) == "FoodTruck";
        // Each restaurant has its own release method on the same table class, so the scene decides
        // which one is called.
        auto start = [&](Table_Manager& t) { first ? t.Level4Starting() : t.t2Level4Starting(); };
        // Before the tutorial reaches its placing step, the call does nothing.
        LevelRun early(tutorialLevel(r, 4, r.level4Tut, 0));
        early.step(10);
        start(early.table());
        early.step(10);
        EXPECT_EQ(early.table().Customer_Counter, 0) << r.scene;

        // With the flag at 1 the lesson is waiting for the placing. The call stores 2 immediately,
        // the countdown follows within a frame, and the first customer comes 4 s later.
        LevelRun run(tutorialLevel(r, 4, r.level4Tut, 1));
        run.step(10);
        start(run.table());
        EXPECT_EQ(Preferences::getInt(r.level4Tut), 2);
        run.frames(1);
        EXPECT_NE(run.otherUI().timerText->text, "0:00") << "the countdown starts at once";
        run.step(4 + kSlack);
        EXPECT_EQ(run.table().Customer_Counter, 1) << r.scene;
    }
}

}  // namespace
}  // namespace leveltest
