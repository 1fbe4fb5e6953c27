// The kitchen answers what the player does with feedback that only shows, played through the
// real scene: the coin counter counting up, "Perfect!" over a guest who tips, a seen and heard
// cue when an item is done and when it burns, a celebration of a new experience level. None of it
// moves a rule's timing: the coins are in the level's count at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/AudioSource.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "level/HudGuide.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "progress/Preferences.h"
#include "screens/FeedbackPop.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

class Feedback : public FirstKitchen {
  protected:
    eng::RecordingAudio& recorder() { return dynamic_cast<eng::RecordingAudio&>(engine_->audio()); }
    int heard(const std::string& clip) {
        const auto& played = recorder().played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& p) { return p.clip == clip; }));
    }
    // The pops showing this word now.
    int pops(const std::string& word) {
        int n = 0;
        for (eng::Text* t : engine_->world().findAll<eng::Text>(false))
            n += t->gameObject()->name == "Pop" && t->text == word;
        return n;
    }
    Target& target() { return *table()->tableUIManager->target.get(); }
    std::string coinText() { return target().CoinsText->text; }
};

TEST_F(Feedback, TheCoinCounterCountsUpToItsNewValueAndAPenaltyShowsAtOnce) {
    openWith({});
    const std::string of = "/" + std::to_string(target().targetCoins);
    table()->GiveReward(20, 0, false);
    EXPECT_EQ(target().coinsGot, 20) << "the count itself moves at once";
    step(HudGuide::kCountUpSeconds / 2);
    const int halfway = std::stoi(coinText());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 20);
    step(HudGuide::kCountUpSeconds / 2 + 0.05f);
    EXPECT_EQ(coinText(), "20" + of);

    table()->RemoveReward(5);
    step(kFrame);
    EXPECT_EQ(coinText(), "15" + of);
}

TEST_F(Feedback, AGuestWhoTipsSaysPerfect) {
    openWith({});
    seat({"T1_C1"});
    step(6);  // the coffee is full
    tap("Kitchen/CoffeeManager/CoffeeMachine0/CoffeeCup");
    bool shown = false;
    for (int i = 0; i < 300 && !shown; ++i) {
        step(kFrame);
        shown = pops("Perfect!") == 1;
    }
    EXPECT_TRUE(shown);
    step(feedback::kPopSeconds + 0.1f);
    EXPECT_EQ(pops("Perfect!"), 0) << "the pop goes by itself";
    step(3);
    EXPECT_GT(target().tipGot, 0) << "the guest did tip, when its coins were collected";
}

TEST_F(Feedback, AnItemDoneOnTheStoveIsSeenAndHeard) {
    openWith({});
    tap("Kitchen/BurgerPatty");
    Stove* s = stove("BurgerStove1");
    recorder().clear();
    step(s->cookingTime - 0.2f);
    EXPECT_EQ(pops("Ready!"), 0);
    EXPECT_EQ(heard("star"), 0);
    step(0.3f);
    ASSERT_TRUE(onStove("BurgerStove1")->isCooked);
    EXPECT_EQ(pops("Ready!"), 1);
    EXPECT_EQ(heard("star"), 1);
    // The burning countdown starts as before: the cue waits for nothing.
    step(s->burningTime + 0.1f);
    EXPECT_TRUE(onStove("BurgerStove1")->isBurned);
}

TEST_F(Feedback, AnItemBurningIsSeenAndHeard) {
    openWith({});
    tap("Kitchen/BurgerPatty");
    Stove* s = stove("BurgerStove1");
    step(s->cookingTime + s->burningTime - 0.2f);
    recorder().clear();
    EXPECT_EQ(pops("Burnt!"), 0);
    step(0.3f);
    ASSERT_TRUE(onStove("BurgerStove1")->isBurned);
    EXPECT_EQ(pops("Burnt!"), 1);
    EXPECT_EQ(heard("burn"), 1);
    step(feedback::kPopSeconds + 0.1f);
    EXPECT_EQ(pops("Burnt!"), 0) << "the pop goes by itself";
    EXPECT_TRUE(onStove("BurgerStove1")->isBurned) << "the burnt item waits for the dustbin";
}

TEST_F(Feedback, ANewExperienceLevelIsCelebratedByItsStar) {
    openWith({});
    recorder().clear();
    const int before = Preferences::totalXP();
    table()->AddXp(Preferences::subXP2());
    ASSERT_EQ(Preferences::totalXP(), before + 1);
    step(kFrame * 2);
    EXPECT_EQ(pops("Level up!"), 1);
    EXPECT_EQ(heard("reward"), 1);
    EXPECT_GT(at("HUD/XpPill/Icon")->localScale.x, 1.0f) << "the star swells";
    step(1.2f);
    EXPECT_FLOAT_EQ(at("HUD/XpPill/Icon")->localScale.x, 1.0f);
    EXPECT_EQ(pops("Level up!"), 0);
}

}  // namespace
}  // namespace kitchentest
