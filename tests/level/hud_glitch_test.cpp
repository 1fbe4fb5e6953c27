// The HUD's clock has one writer at a time: a player who left the tikka lesson half done (its
// plate step still waiting) and finishes it on a later level gets no second countdown and no
// second opening wave behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelTestKit.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "screens/LevelUnlocks.h"

namespace leveltest {
namespace {

int seconds(const std::string& clock) {
    const auto colon = clock.find(':');
    return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

TEST(HudGlitch, FinishingAnOldLessonLaterStartsNoSecondClock) {
    LevelOptions o = LevelRun::shipped("Table2New", 10);
    o.beforeLoad = [](eng::Engine&) {
        Preferences::set_t2Level_Locking(10);
        LevelUnlocks::Run(2);
        for (const char* key :
             {"t2SteaktutTap", "t2SteaktutDrag", "t2orderServeTut", "T2Juicetut", "t2BBQtutTap"})
            Preferences::setInt(key, 2);
        Preferences::set_t2BBQtutDrag(1);  // the tikka waits to be put on its plate
    };
    LevelRun run(std::move(o));
    run.step(20);  // the level runs: its clock and its first guests
    ASSERT_LT(seconds(run.otherUI().timerText->text), run.table().LevelTime);

    // The player cooks a tikka and puts it on its plate, which used to start the level again.
    run.tap("Kitchen/T2BBQ");
    Stove* stove = run.world().findPath("Kitchen/BBQStove1")->get<Stove>();
    ASSERT_TRUE(run.stepUntil(
        [&] {
            eng::GameObject* item = stove->Item_On_Stove.alive();
            return item && item->get<CookingItem>()->isCooked;
        },
        15));
    run.tap("Kitchen/BBQStove1/" + stove->Item_On_Stove->name);
    run.frames(2);
    ASSERT_EQ(Preferences::t2BBQtutDrag(), 2) << "the tikka reached its plate";

    // Every second the clock shows one value, one second less than the last.
    int last = seconds(run.otherUI().timerText->text);
    for (int i = 0; i < 40 * 60; ++i) {
        run.frames(1);
        const int now = seconds(run.otherUI().timerText->text);
        ASSERT_LE(now, last) << "the clock went back up at " << run.time();
        ASSERT_GE(now, last - 1) << "the clock jumped at " << run.time();
        last = now;
    }
}

}  // namespace
}  // namespace leveltest
