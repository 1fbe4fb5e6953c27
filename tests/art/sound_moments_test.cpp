// The kitchens make their sounds at the moments a player hears them: played through the real
// scenes headless, with the recording backend telling what sounded when.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "level/Customer.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

// Plays kitchen scenes by taps and steps and counts the clips the recording backend took down. The
// usual order is to open the scene, clear the record, act, step and then count, so sounds made
// while opening do not mix in. One-shots are counted by name from the record; the sizzle is a
// lasting sound, so it is asked of the stove's own source instead. The music tests read the record
// uncleared, because the tune starts while the scene opens.
class KitchenSounds : public FirstKitchen {
  protected:
    // The cast to a reference throws if the engine runs another backend, so a wrong setup fails
    // loudly instead of counting nothing.
    eng::RecordingAudio& recorder() { return dynamic_cast<eng::RecordingAudio&>(engine_->audio()); }
    // Forget what has sounded so far.
    void listen() { recorder().clear(); }
    // Counts run from the last listen(), not from the last check, so a test that does not clear in
    // between sees them add up.
    int heard(const std::string& clip) {
        const auto& played = recorder().played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& p) { return p.clip == clip; }));
    }
    // A stove without a source reads as silent.
    bool sizzling(const std::string& stoveName) {
        auto* source = comp<eng::AudioSource>("Kitchen/" + stoveName);
        return source && source->isPlaying();
    }
    // Steps one frame at a time and stops on the frame that ends the wait; false means the limit
    // ran out first. The customer must still exist then, because isWaiting is read once more after
    // the loop.
    bool stepUntilLeft(Customer* c, float limit = 90) {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && c->isWaiting; ++i)
            engine_->frame(kFrame);
        return !c->isWaiting;
    }
};

TEST_F(KitchenSounds, ABurgerFromTheTrayToTheCoinsSoundsEachStep) {
    openWith({});
    // Cleared before the customer is seated, so that the arrival is counted.
    listen();
    seat({"T1_A1"});
    EXPECT_EQ(heard("customer_alert"), 1) << "the arrival";

    tap("Kitchen/BurgerBread");
    step(0.3f);
    EXPECT_EQ(heard("place"), 1) << "the bun lands on the plate";

    tap("Kitchen/BurgerPatty");
    step(1);
    EXPECT_TRUE(sizzling("BurgerStove1"));
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    // With the second stepped above, this ends about a second past the cooking time.
    step(stove("BurgerStove1")->cookingTime);
    ASSERT_TRUE(patty->isCooked);
    EXPECT_TRUE(sizzling("BurgerStove1")) << "a cooked patty still sizzles until it is taken";
    tap(patty->gameObject());
    step(0.3f);
    EXPECT_FALSE(sizzling("BurgerStove1"));
    // The bun's landing is still in the record, so the patty makes it two.
    EXPECT_EQ(heard("place"), 2) << "the patty lands on the plate";

    // Without this clear the arrival's customer_alert would still be counted, and the one for
    // taking the plate would make two.
    listen();
    tap("Kitchen/BurgerPlate1");
    // Checked before any further step, so the sound has to come with the tap itself.
    EXPECT_EQ(heard("serve"), 1) << "the plate leaves for the customer";
    step(0.3f);
    EXPECT_EQ(heard("customer_alert"), 1) << "the customer takes it";
    step(2.2f);  // leaves, then the coins are collected
    EXPECT_EQ(heard("coin"), 1);
    EXPECT_EQ(heard("angry"), 0) << "a served customer leaves happy";
    EXPECT_EQ(heard("burn"), 0);
}

TEST_F(KitchenSounds, ACustomerLeftWaitingGrumblesOnce) {
    openWith({});
    Customer* c = seat({"T1_C1", "T1_F1"});
    // The arrival is already over here. The stepping below stops as soon as the wait ends, so the
    // grumble must have sounded by that very frame.
    listen();
    ASSERT_TRUE(stepUntilLeft(c));
    EXPECT_EQ(heard("angry"), 1);
    EXPECT_EQ(heard("coin"), 0);
}

TEST_F(KitchenSounds, ABurningPattyFizzlesOutAndTheBinRattles) {
    openWith({});
    tap("Kitchen/BurgerPatty");
    // The same object is followed from raw to burnt and is then tapped to throw it away.
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    listen();
    // The extra 0.2 s carries the patty safely past the moment it burns.
    step(stove("BurgerStove1")->cookingTime + stove("BurgerStove1")->burningTime + 0.2f);
    ASSERT_TRUE(patty->isBurned);
    EXPECT_EQ(heard("burn"), 1);
    EXPECT_FALSE(sizzling("BurgerStove1"));
    tap(patty->gameObject());
    step(0.3f);
    EXPECT_EQ(heard("trash"), 1);
}

TEST_F(KitchenSounds, CoffeeMachinesPourAsTheyStartToFill) {
    // Cleared before opening, unlike in the other tests: a clear after openWith would wipe the
    // first pour.
    listen();
    openWith({});  // steps past the first fill, 3 s in
    EXPECT_GE(heard("pour"), 1);
}

TEST_F(KitchenSounds, TheHudButtonsClick) {
    openWith({});
    listen();
    tap("HUD/PauseButton");
    EXPECT_EQ(heard("click"), 1);
    tap("Panels/PausePanel/ResumeButton");
    EXPECT_EQ(heard("click"), 2);
}

TEST_F(KitchenSounds, AWinFanfaresAndSparklesOncePerStarWon) {
    openWith({});
    listen();
    // Level 2 of the first restaurant always earns three stars.
    table()->tableUIManager.get()->WinLevel();
    // Long enough for the fanfare but short of the first star; the next step covers all three.
    step(0.1f);
    EXPECT_EQ(heard("win"), 1);
    EXPECT_EQ(heard("star"), 0) << "the stars wait for the panel's bounce";
    step(2);
    EXPECT_EQ(heard("star"), 3);
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_EQ(comp<eng::Image>(std::string("Panels/LevelComplete/Stars/") + star)->sprite,
                  "star_on");
    EXPECT_EQ(heard("lose"), 0);
}

TEST_F(KitchenSounds, OnlyTheStarsWonLightUp) {
    open("Table2New", 2, [] {
        finishTutorials();
        unlockUpTo(2, 40);
    });
    pastTargetPanel();
    listen();
    // 25 over the target: the second restaurant gives two stars for that.
    auto* target = engine_->world().findFirst<Target>();
    // Set just before the win, so the margin is exact whatever the level's target is: a target of
    // 100 would give 125 coins.
    target->coinsGot = target->targetCoins + 25;
    table()->tableUIManager.get()->WinLevel();
    step(2.5f);
    // The sounds and the pictures must agree: two star clips, the second star lit and the third
    // dark.
    EXPECT_EQ(heard("star"), 2);
    EXPECT_EQ(comp<eng::Image>("Panels/LevelComplete/Stars/Star2")->sprite, "star_on");
    EXPECT_EQ(comp<eng::Image>("Panels/LevelComplete/Stars/Star3")->sprite, "star_off");
}

TEST_F(KitchenSounds, ALossSoundsItsStingThoughTimeStands) {
    openWith({});
    listen();
    table()->tableUIManager.get()->LoseLevel();
    // Such a short step means the sting has to start at once, not after a delay.
    step(0.1f);
    EXPECT_EQ(heard("lose"), 1);
    EXPECT_EQ(heard("win"), 0);
}

struct Kitchen {
    const char* scene;
    int tableNumber;
    const char* music;
};

class KitchenMusic : public KitchenScene, public ::testing::WithParamInterface<Kitchen> {};

TEST_P(KitchenMusic, LoopsItsOwnTuneFromTheStart) {
    const Kitchen& k = GetParam();
    open(k.scene, 2, [&k] { unlockUpTo(k.tableNumber, 2); });
    // Nothing is cleared after opening, since that would drop the start of the tune.
    const auto& played = dynamic_cast<eng::RecordingAudio&>(engine_->audio()).played();
    auto music = std::find_if(played.begin(), played.end(),
                              [&](const auto& p) { return p.clip == k.music; });
    // Must stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(music, played.end());
    EXPECT_TRUE(music->loop);
    auto* source = engine_->world().findPath("Background")->get<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->music);
    // The record only shows that the tune was started; the source shows that it is still sounding.
    EXPECT_TRUE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(BothKitchens, KitchenMusic,
                         ::testing::Values(Kitchen{"FoodTruck", 1, "music_foodtruck"},
                                           Kitchen{"Table2New", 2, "music_table2"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace kitchentest
