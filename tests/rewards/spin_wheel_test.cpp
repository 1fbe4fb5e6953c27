// The prize wheel on the game's world map, played as a player meets it: the map's wheel button,
// the spin, the wheel coming to rest, the prize popup and its claim.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogue/SceneNames.h"
#include "progress/Preferences.h"
#include "screens/PopUpScript.h"
#include "tests/rewards/SpinMap.h"

namespace {

using namespace spintest;

// Brings an angle into one turn from 0 to 360. fmod keeps the sign of its input, so -90 stays -90
// and needs the added 360 to become 270, while 945 becomes 225 directly.
float wrapped(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

// Gives each test a freshly opened map. The helpers call SpinOnto with a chosen segment and number
// of turns, because the spin button picks both itself and exact angles or prizes could not be
// expected from it.
class Wheel : public ::testing::Test {
  protected:
    void SetUp() override { map.openMap(); }
    // Opens the wheel from the map and spins it onto the segment with these turns.
    void spinOnto(int item, int turns) {
        map.tap(kMapButton);
        map.wheel()->SpinOnto(item, turns);
    }
    // Spins, and waits for the wheel to stop and its prize to show.
    void spinToPrize(int item, int turns) {
        spinOnto(item, turns);
        map.spinToRest();
        // The small extra time carries the test just past the pause between the wheel stopping and
        // the prize panel appearing.
        map.step(SpinWheel::kRestSeconds + 0.05f);
    }
    SpinMap map;
};

TEST_F(Wheel, TheSpinButtonStartsTheWaitAndTurnsTheWheel) {
    map.tap(kMapButton);
    ASSERT_TRUE(map.shown(kSpinButton));
    EXPECT_TRUE(map.spinButtonReady());
    map.tap(kSpinButton);
    SpinWheel* w = map.wheel();
    EXPECT_TRUE(w->spinning);
    // Eight segments share the 360 degrees, which is why item numbers run from 0 to 7 and item n
    // comes to rest at 45 * n.
    EXPECT_EQ(w->anglePerItem, 45.0f);
    EXPECT_GE(w->randomTime, 1);
    EXPECT_LE(w->randomTime, 3);
    EXPECT_GE(w->itemNumber, 0);
    EXPECT_LE(w->itemNumber, 7);
    EXPECT_FALSE(map.spinButtonReady());
    EXPECT_EQ(map.timerText(), "24:00:00");
    EXPECT_EQ(Preferences::isTimerRunningForSpinWheel(), 1);
    EXPECT_EQ(Preferences::firstSpinWheelRuns(), 1);
    // The clock reading is already stored when the spin starts, without waiting for a pause or for
    // the map to be left.
    EXPECT_EQ(map.store().getString(TimeHandler::kClockKey), std::to_string(map.clock()));
    map.spinToRest();
    // One tick for each segment border that passed the pointer: at least a full turn's worth.
    EXPECT_GE(map.heard("click"), 8 * w->randomTime);
    EXPECT_NEAR(wrapped(map.discRotation()), 45.0f * static_cast<float>(w->itemNumber), 0.01f);
}

TEST_F(Wheel, SegmentFiveWithTwoTurnsTakesTenSecondsAndRestsAt225) {
    spinOnto(5, 2);
    // One turn takes five seconds, so two turns are 600 frames at sixty a second, plus the one
    // that sets the final angle. From a disc at 0 that angle is 2 * 360 + 5 * 45 = 945.
    const int frames = map.spinToRest();
    // Ten seconds of turning; the frame after them stands the wheel on its target.
    EXPECT_EQ(frames, 601);
    EXPECT_FLOAT_EQ(map.discRotation(), 945.0f);
    EXPECT_NEAR(wrapped(map.discRotation()), 225.0f, 1e-3f);
}

TEST_F(Wheel, TheSpinEasesOutAndArrivesWithoutAJump) {
    spinOnto(6, 3);
    std::vector<float> seen;
    while (map.wheel()->spinning) {
        map.frames(1);
        seen.push_back(map.discRotation());
    }
    // Ends the test before seen[1] is read if the spin stopped too early, and makes sure the loop
    // below has enough frames to judge the slowing by.
    ASSERT_GT(seen.size(), 100u);
    float previousStep = seen[1] - seen[0];
    EXPECT_GT(previousStep, 1.0f) << "it starts fast";
    for (size_t i = 2; i < seen.size(); ++i) {
        const float stepNow = seen[i] - seen[i - 1];
        EXPECT_GE(stepNow, 0.0f) << "frame " << i;
        // Each frame may turn the disc no further than the frame before it. The small allowance
        // absorbs float rounding at large angles.
        EXPECT_LE(stepNow, previousStep + 1e-3f) << "it never speeds up again, frame " << i;
        previousStep = stepNow;
    }
    EXPECT_LT(previousStep, 0.01f) << "the last frame stands it on the target without a jump";
    EXPECT_FLOAT_EQ(SpinWheel::spinCurve(1), 1.0f / 6);
}

TEST(WheelRest, ItRestsOnTheChosenSegmentFromAnyStartAngle) {
    // The start angles include one just short of a full turn, one beyond two turns and a negative
    // one, since the disc may stand at any angle when a spin begins.
    for (float start : {0.0f, 30.0f, 224.9f, 359.5f, 737.0f, -90.0f})
        for (int item : {0, 3, 7})
            for (int turns : {1, 3}) {
                // Every combination needs its own map: a spin starts the long wait and leaves a
                // prize to claim, so the same wheel could not simply be spun again.
                SpinMap map;
                map.openMap();
                map.tap(kMapButton);
                map.wheel()->wheelDisc->localRotation = start;
                map.wheel()->SpinOnto(item, turns);
                map.spinToRest();
                // Measured from the start angle brought into one turn, so a disc that began at 737
                // counts from 17.
                const float turned = map.discRotation() - wrapped(start);
                EXPECT_NEAR(wrapped(map.discRotation()), 45.0f * static_cast<float>(item), 0.01f)
                    << "start " << start << " item " << item << " turns " << turns;
                // The way to the segment comes on top of the full turns. From 30 with item 0 and
                // one turn, stopping at 360 would be only 330 degrees, so the disc has to go on to
                // 720.
                EXPECT_GE(turned, 360.0f * static_cast<float>(turns))
                    << "its full turns, start " << start << " item " << item;
            }
}

TEST(WheelPrize, EachLineShowsOnlyWhenItsAmountIsNotZero) {
    struct Case {
        int segment;
        bool coinLine;
        const char* coins;
        bool gemLine;
        const char* gems;
    };
    // One segment with both prizes, one with gems only and one with coins only. The empty texts
    // are not compared, because a hidden line's text is not checked.
    const Case cases[] = {
        {3, true, "100", true, "2"},
        {0, false, "", true, "1"},
        {6, true, "100", false, ""},
    };
    for (const Case& c : cases) {
        SpinMap map;
        map.openMap();
        map.tap(kMapButton);
        map.wheel()->SpinOnto(c.segment, 1);
        map.spinToRest();
        map.step(SpinWheel::kRestSeconds - 0.1f);
        EXPECT_FALSE(map.shown("SpinWheel/WheelLayer/PrizePanel")) << "the wheel rests first";
        // Together with the step before it, this ends 0.05 seconds after the rest, so the panel is
        // caught both before and after it appears.
        map.step(0.15f);
        SpinWheel* w = map.wheel();
        ASSERT_TRUE(map.shown("SpinWheel/WheelLayer/PrizePanel")) << c.segment;
        EXPECT_FALSE(map.shown("SpinWheel/WheelLayer/Wheel")) << c.segment;
        EXPECT_EQ(map.shown("SpinWheel/WheelLayer/PrizePanel/Prize/CoinLine"), c.coinLine)
            << c.segment;
        EXPECT_EQ(map.shown("SpinWheel/WheelLayer/PrizePanel/Prize/GemLine"), c.gemLine)
            << c.segment;
        if (c.coinLine) {
            EXPECT_EQ(w->coinsText->text, c.coins) << c.segment;
        }
        if (c.gemLine) {
            EXPECT_EQ(w->gemsText->text, c.gems) << c.segment;
        }
    }
}

TEST_F(Wheel, TheClaimAddsThePrizeOnceAndShowsTheNewBalance) {
    Preferences::set_totalCoins(40);
    Preferences::set_totalGems(2);
    spinToPrize(3, 1);
    EXPECT_EQ(map.wheel()->claimCoins, 100);
    EXPECT_EQ(map.wheel()->claimGems, 2);
    // Lets the popup reach its full size before the claim is tapped.
    map.step(SpinWheel::kPopSeconds);
    map.tap(kClaimButton);
    map.tap(kClaimButton);  // the popup is still shrinking under the finger
    EXPECT_EQ(Preferences::totalCoins(), 140);
    EXPECT_EQ(Preferences::totalGems(), 4);
    EXPECT_EQ(map.wheel()->claimCoins, 0);
    EXPECT_EQ(map.wheel()->claimGems, 0);
    EXPECT_EQ(map.at("UpdateUIManager/Coins/CoinText")->get<eng::Text>()->text, "140");
    EXPECT_EQ(map.at("UpdateUIManager/Gems/GemText")->get<eng::Text>()->text, "4");
    EXPECT_TRUE(map.shown("SpinWheel/CoinBurst"));
    EXPECT_TRUE(map.shown("SpinWheel/GemBurst"));
    map.step(SpinWheel::kBurstSeconds);
    EXPECT_FALSE(map.shown("SpinWheel/WheelLayer")) << "back on the map";
    EXPECT_FALSE(map.shown("SpinWheel/CoinBurst"));

    // Opened again the same day: the wheel waits, and spinning is not possible.
    map.tap(kMapButton);
    EXPECT_FALSE(map.spinButtonReady());
    // Calls Spin directly, as the button cannot be pressed now. The refusal therefore has to come
    // from Spin itself and not only from the button's state.
    map.wheel()->Spin();
    EXPECT_FALSE(map.wheel()->spinning);
    EXPECT_EQ(Preferences::totalCoins(), 140);
}

// The screen left (a quit, a crash, the driver's load) while the wheel turns, rests or shows its
// prize: the wait runs on, and the prize waits in its popup when the screen next opens, to be
// claimed once.
TEST_F(Wheel, APrizeCutOffByLeavingTheScreenShowsWhenItOpensAgainAndIsPaidOnce) {
    struct Moment {
        const char* name;
        float seconds;  // after the spin
    };
    // One turn lasts five seconds, so leaving at 1 cuts off the turning, at 5.5 the pause after
    // it, and at 8 the open popup.
    for (const Moment m :
         {Moment{"turning", 1}, Moment{"resting", 5.5f}, Moment{"prize shown", 8}}) {
        SCOPED_TRACE(m.name);
        // Each pass starts from an empty store, so neither the wait nor the prize of the pass
        // before it carries over. The map is then opened again to read that store.
        map.store().deleteAll();
        Preferences::set_totalCoins(40);
        map.openMap();
        spinOnto(3, 1);  // 100 coins and 2 gems, five seconds of turning
        map.step(m.seconds);
        map.leaveMap();
        // Leaving pays nothing by itself. The prize is added only by the claim, which keeps it
        // from being paid twice.
        EXPECT_EQ(Preferences::totalCoins(), 40);
        map.openMap();
        EXPECT_EQ(Preferences::isTimerRunningForSpinWheel(), 1) << "the wait runs on";
        EXPECT_TRUE(map.shown(kClaimButton)) << "the prize waits in its popup";
        EXPECT_EQ(map.wheel()->claimCoins, 100);
        EXPECT_EQ(map.wheel()->claimGems, 2);
        EXPECT_FALSE(map.spinButtonReady());
        map.step(SpinWheel::kPopSeconds);
        map.tap(kClaimButton);
        EXPECT_EQ(Preferences::totalCoins(), 140);
        EXPECT_EQ(Preferences::totalGems(), 2);
        // Opening the map once more shows that the claim also cleared the kept prize, not just the
        // popup on screen.
        map.leaveMap();
        map.openMap();
        EXPECT_FALSE(map.shown(kClaimButton)) << "a claimed prize is not paid again";
        EXPECT_EQ(Preferences::totalCoins(), 140);
    }
}

TEST_F(Wheel, NothingBehindTheWheelCanBePressedUntilThePrizeIsClaimed) {
    const auto rateShown = [&] {
        PopUpScript* p = map.engine().world().findFirst<PopUpScript>();
        return p->rate_game->activeInHierarchy();
    };
    spinOnto(4, 1);
    map.back();
    map.tap("Canvas/TableButtons/Table1Button");
    map.tap("Canvas/HomeButton");
    // Gives a scene change or prompt started by these presses time to show before the checks.
    map.step(1);
    EXPECT_EQ(map.scene(), game::kWorldScene);
    EXPECT_FALSE(rateShown());
    EXPECT_FALSE(map.shown(kCloseButton)) << "no way out while it turns";
    map.spinToRest();
    map.step(SpinWheel::kRestSeconds + SpinWheel::kPopSeconds);
    ASSERT_TRUE(map.shown("SpinWheel/WheelLayer/PrizePanel"));
    map.back();
    map.tap("Canvas/TableButtons/Table1Button");
    map.step(1);
    EXPECT_EQ(map.scene(), game::kWorldScene);
    EXPECT_TRUE(map.shown("SpinWheel/WheelLayer/PrizePanel")) << "the prize waits for its claim";
    EXPECT_FALSE(rateShown());

    map.tap(kClaimButton);
    // Waits until the wheel has closed, so that the next back press is the map's to answer and no
    // longer the wheel's.
    map.step(SpinWheel::kCloseSeconds + 0.1f);
    EXPECT_EQ(Preferences::totalCoins(), 150);
    map.back();
    map.step(PopUpScript::kPopSeconds);
    EXPECT_TRUE(rateShown()) << "the map answers the back key again";
}

TEST_F(Wheel, WhileNothingIsUnderWayTheWheelClosesByItsButtonOrTheBackKey) {
    map.tap(kMapButton);
    ASSERT_TRUE(map.shown("SpinWheel/WheelLayer"));
    map.tap(kCloseButton);
    EXPECT_FALSE(map.shown("SpinWheel/WheelLayer"));
    map.tap(kMapButton);
    map.back();
    EXPECT_FALSE(map.shown("SpinWheel/WheelLayer"));
    // Waits out the prompt's opening time, so a rate prompt raised by the same key press would be
    // seen here.
    map.step(PopUpScript::kPopSeconds);
    EXPECT_FALSE(map.engine().world().findFirst<PopUpScript>()->rate_game->activeInHierarchy())
        << "the back key closed the wheel and nothing else";
    EXPECT_EQ(Preferences::isTimerRunningForSpinWheel(), 0) << "looking costs no spin";
}

}  // namespace
