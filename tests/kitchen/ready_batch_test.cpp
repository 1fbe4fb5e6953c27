// Batch machines and their holders, played through the kitchen with taps and game time:
// chicken, fries and fish from the first tap to the customer's bill, the upgrade table, and
// what happens to copies that find no free holder.
#include <gtest/gtest.h>

#include "ReadyKitchenKit.h"
#include "catalogue/Product_Handler.h"
#include "engine/Graphics.h"
#include "kitchen/Chicken.h"
#include "kitchen/ChickenHolder.h"
#include "kitchen/ChickenMaker.h"
#include "kitchen/Fries.h"
#include "kitchen/FriesHolder.h"
#include "kitchen/FriesMaker.h"
#include "kitchen/T2Fish.h"
#include "kitchen/T2FishHolder.h"
#include "kitchen/T2FishMaker.h"

namespace {

using readytest::KitchenOptions;
using readytest::ReadyKitchen;

// Past the target panel, which blocks input until 3 s.
constexpr double kInputOpen = 3.1;
// Tests stop this much short of a deadline and then step twice as far, so that the rounding of
// frames cannot decide the result.
constexpr double kSlack = 0.1;

// The tray carries the same component as its copies, so the ready flag tells them apart. Copies
// already being destroyed are left out, though they may still be found until the frame ends.
template <class T>
std::vector<T*> copiesOf(ReadyKitchen& k) {
    std::vector<T*> out;
    for (T* item : k.all<T>())
        if (item->IsItemReady && !item->gameObject()->destroying()) out.push_back(item);
    return out;
}

// Expects the object to have a SpriteRenderer; there is no check for a missing one, here or in
// pictureOf.
bool pictureShown(eng::Component* c) {
    return c->gameObject()->get<eng::SpriteRenderer>()->enabled();
}

std::string pictureOf(eng::Component* c) {
    return c->gameObject()->get<eng::SpriteRenderer>()->sprite;
}

// The level goes into the machine's upgrade key as given, so a test can also ask for one outside
// the usual range. Customers are a JSON list of orders, and by default nobody comes.
KitchenOptions chickenAt(int level, const std::string& customers = "[]") {
    return {"FoodTruck",
            customers,
            {{"chickenLock", 1},
             {"chickenStoveLock", 1},
             {"chickenStoveupdate", level},
             {"chickenTut", 1}}};
}

TEST(ReadyBatch, ChickenAtLevelTwoFillsThreeHoldersAndOneServes) {
    ReadyKitchen k(chickenAt(2, R"([["T1_D1"]])"));
    k.step(kInputOpen);
    auto& maker = *k.object("Kitchen/ChickenMaker")->get<ChickenMaker>();
    auto holders = k.all<ChickenHolder>();
    ASSERT_EQ(holders.size(), 3u);

    k.tap("Kitchen/ChickenTray");
    EXPECT_TRUE(maker.MakerIsBusy);
    EXPECT_TRUE(maker.MakeTimerObj->activeSelf());
    k.step(1);
    // Tapped 1 s into a batch of 3 s. If this started the batch afresh, it would end at 4 s and
    // the copies expected at 3.1 s would be missing.
    k.tap("Kitchen/ChickenTray");  // ignored: the batch is running
    // 1 + 1.9 = 2.9 s since the first tap, just before the batch is done; the next step reaches
    // 3.1 s.
    k.step(2 - kSlack);
    EXPECT_TRUE(copiesOf<Chicken>(k).empty());
    k.step(2 * kSlack);

    auto copies = copiesOf<Chicken>(k);
    ASSERT_EQ(copies.size(), 3u);
    for (ChickenHolder* h : holders) {
        SCOPED_TRACE(h->gameObject()->name);
        EXPECT_TRUE(h->Holder_is_Busy);
        eng::GameObject* item = h->Item_On_Holder.alive();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), h->gameObject());
        EXPECT_FLOAT_EQ(item->position().x, h->Place_Position.x);
        EXPECT_FLOAT_EQ(item->position().y, h->Place_Position.y);
        EXPECT_EQ(item->get<eng::SpriteRenderer>()->sprite, Product_Handler::instance->ChickenSp);
        // A chicken holder hides its own picture while it carries an item and shows it again once
        // the item is served.
        EXPECT_FALSE(pictureShown(h));
    }
    EXPECT_FALSE(maker.MakerIsBusy);
    EXPECT_FALSE(maker.MakeTimerObj->activeSelf());
    // The ring is back to full, ready for the next batch.
    EXPECT_FLOAT_EQ(maker.MakeTimerObj->get<eng::Image>()->fillAmount, 1);

    Customer* c = k.waitingFor("T1_D1");
    ASSERT_NE(c, nullptr);
    ChickenHolder* first = holders[0];
    k.tap(first->Item_On_Holder.get());
    ASSERT_TRUE(k.served(*c, 0));
    EXPECT_EQ(c->TotalPriceGot, 6);
    EXPECT_EQ(c->TotalXpGot, 2);
    EXPECT_FALSE(first->Holder_is_Busy);
    EXPECT_TRUE(pictureShown(first));
    // Gives the served copy time to disappear before the rest are counted.
    k.step(kSlack);
    EXPECT_EQ(copiesOf<Chicken>(k).size(), 2u);
}

// The holders read the machine's keys: at upgrade level n a batch makes n + 1 copies in a time
// of its own, and holders 0 to n are open; other levels keep the scene's batch.
TEST(ReadyBatch, UpgradeLevelSetsBatchTimeLookAndOpenHolders) {
    struct Case {
        int level;
        int copies;
        float seconds;
        const char* machineLook;
        int openHolders;
    };
    // Level 5 shows that the two rules are separate: the machine falls back to one copy in 7 s
    // with its plain look, while the holders compare their number with the level and all three
    // open.
    for (const Case& t :
         {Case{0, 1, 7, "chicken_fryer", 1}, Case{1, 2, 5, "chicken_fryer_L1", 2},
          Case{2, 3, 3, "chicken_fryer_L2", 3}, Case{5, 1, 7, "chicken_fryer", 3}}) {
        SCOPED_TRACE(t.level);
        ReadyKitchen k(chickenAt(t.level));
        // One frame lets the machine and holders take up their keys; nothing is tapped, so there
        // is no need to wait for the input.
        k.step(readytest::kFrame);
        auto& maker = *k.object("Kitchen/ChickenMaker")->get<ChickenMaker>();
        EXPECT_EQ(maker.CopyToMake, t.copies);
        EXPECT_FLOAT_EQ(maker.MakingTime, t.seconds);
        EXPECT_EQ(pictureOf(&maker), t.machineLook);
        int open = 0;
        for (ChickenHolder* h : k.all<ChickenHolder>()) {
            open += !h->islocked;
            EXPECT_EQ(pictureOf(h), h->islocked ? "holder_locked" : "holder");
        }
        EXPECT_EQ(open, t.openHolders);
    }
}

TEST(ReadyBatch, CopiesWithoutAFreeHolderAreThrownAwayAndNothingElseChanges) {
    ReadyKitchen k(chickenAt(2, R"([["T1_D1"]])"));
    k.step(kInputOpen);
    k.tap("Kitchen/ChickenTray");
    k.step(3 + kSlack);
    auto holders = k.all<ChickenHolder>();
    // References rather than plain pointers, because a served item is destroyed while the test
    // still holds on to it; get() then gives null.
    std::vector<eng::Ref<eng::GameObject>> onHolders;
    for (ChickenHolder* h : holders) onHolders.push_back(h->Item_On_Holder);

    k.tap("Kitchen/ChickenTray");
    k.step(3 + kSlack);
    EXPECT_EQ(copiesOf<Chicken>(k).size(), 3u);
    EXPECT_EQ(k.all<Chicken>().size(), 4u);  // the tray and the three on the holders
    for (size_t i = 0; i < holders.size(); ++i) {
        EXPECT_TRUE(holders[i]->Holder_is_Busy);
        EXPECT_TRUE(holders[i]->Item_On_Holder == onHolders[i]);
    }
    EXPECT_EQ(k.coinsEarned(), 0);

    // One served: the next batch fills that holder alone and throws the other two away.
    Customer* c = k.waitingFor("T1_D1");
    ASSERT_NE(c, nullptr);
    // The middle holder is emptied, so the next batch must skip a busy one before it and leave the
    // one after it alone.
    k.tap(onHolders[1].get());
    ASSERT_TRUE(k.served(*c, 0));
    k.tap("Kitchen/ChickenTray");
    k.step(3 + kSlack);
    EXPECT_EQ(copiesOf<Chicken>(k).size(), 3u);
    EXPECT_TRUE(holders[0]->Item_On_Holder == onHolders[0]);
    EXPECT_TRUE(holders[2]->Item_On_Holder == onHolders[2]);
    EXPECT_EQ(onHolders[1].get(), nullptr);  // served and gone
    EXPECT_NE(holders[1]->Item_On_Holder.alive(), nullptr);
}

TEST(ReadyBatch, FriesComeFromTheFryerNotFromTheirBox) {
    ReadyKitchen k(
        {"FoodTruck",
         R"([["T1_F1"]])",
         {{"friesLock", 1}, {"friesStoveLock", 1}, {"friesStoveupdate", 0}, {"friesTut", 1}}});
    k.step(kInputOpen);
    auto& fryer = *k.object("Kitchen/FriesMaker")->get<FriesMaker>();
    k.tap("Kitchen/FriesTray");
    EXPECT_FALSE(fryer.MakerIsBusy);
    // Longer than the fryer's 7 s, so a batch wrongly started by the box would have ended by now.
    k.step(8);
    EXPECT_TRUE(copiesOf<Fries>(k).empty());

    k.tap("Kitchen/FriesMaker");
    EXPECT_TRUE(fryer.MakerIsBusy);
    k.step(7 - kSlack);
    EXPECT_TRUE(copiesOf<Fries>(k).empty());
    k.step(2 * kSlack);
    auto holders = k.all<FriesHolder>();
    // Stove upgrade level 0 makes a single portion, which goes to the first holder; the second is
    // locked and stays empty.
    ASSERT_EQ(copiesOf<Fries>(k).size(), 1u);
    ASSERT_TRUE(holders[0]->Holder_is_Busy);
    EXPECT_FALSE(holders[1]->Holder_is_Busy);
    EXPECT_TRUE(holders[1]->islocked);
    EXPECT_EQ(pictureOf(holders[1]), "holder");  // a locked fries holder looks as it is
    eng::GameObject* portion = holders[0]->Item_On_Holder.alive();
    EXPECT_EQ(portion->get<eng::SpriteRenderer>()->sprite, Product_Handler::instance->FriesSp);
    // Unlike a chicken holder, a fries holder keeps its own picture while it is carrying a
    // portion.
    EXPECT_TRUE(pictureShown(holders[0]));

    Customer* c = k.waitingFor("T1_F1");
    ASSERT_NE(c, nullptr);
    k.tap(portion);
    ASSERT_TRUE(k.served(*c, 0));
    EXPECT_EQ(c->TotalPriceGot, 6);
    EXPECT_EQ(c->TotalXpGot, 2);
    EXPECT_FALSE(holders[0]->Holder_is_Busy);
}

// Two upgrades are set apart here: t2Fishupdate at 1 changes the look of the tray and of the fish,
// while t2FishStoveupdate at 0 leaves the machine with its plain picture.
TEST(ReadyBatch, FishServedFreesItsHolderForTheNextCopy) {
    ReadyKitchen k({"Table2New",
                    R"([["T2_F1"]])",
                    {{"t2FishLock", 1},
                     {"t2Fishupdate", 1},
                     {"t2FishStoveLock", 1},
                     {"t2FishStoveupdate", 0},
                     {"t2Fishtut", 1}}});
    k.step(kInputOpen);
    auto& tray = *k.object("Kitchen/FishTray")->get<T2Fish>();
    EXPECT_EQ(pictureOf(&tray), "tray_t2Fish_L1");
    EXPECT_EQ(pictureOf(k.object("Kitchen/FishMaker")->get<T2FishMaker>()), "fish_maker");

    k.tap("Kitchen/FishTray");
    k.step(7 + kSlack);
    auto holders = k.all<T2FishHolder>();
    // Kept beyond the serving, to show at the end that the holder carries a new fish and not this
    // one.
    eng::Ref<eng::GameObject> firstFish = holders[0]->Item_On_Holder;
    eng::GameObject* fish = firstFish.alive();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->get<eng::SpriteRenderer>()->sprite, "t2Fish_L1");
    EXPECT_EQ(fish->get<T2Fish>()->ItemId, "T2_F1");
    EXPECT_FALSE(pictureShown(holders[0]));

    Customer* c = k.waitingFor("T2_F1");
    ASSERT_NE(c, nullptr);
    k.tap(fish);
    ASSERT_TRUE(k.served(*c, 0));
    EXPECT_EQ(c->TotalPriceGot, 7);
    EXPECT_EQ(c->TotalXpGot, 2);
    // The holder's picture is back, which marks it as free before the second batch is started.
    EXPECT_TRUE(pictureShown(holders[0]));

    k.tap("Kitchen/FishTray");
    k.step(7 + kSlack);
    EXPECT_EQ(firstFish.get(), nullptr);  // served and gone
    EXPECT_TRUE(holders[0]->Holder_is_Busy);
    EXPECT_NE(holders[0]->Item_On_Holder.alive(), nullptr);
}

}  // namespace
