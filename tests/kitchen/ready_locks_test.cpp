// Locked ready stations do nothing, and each station's hint plays once 3.5 s after the kitchen
// opens at upgrade level 0.
#include <gtest/gtest.h>

#include <functional>

#include "ReadyKitchenKit.h"
#include "engine/Graphics.h"
#include "kitchen/BatchItem.h"
#include "kitchen/BatchMaker.h"
#include "kitchen/Chicken.h"
#include "kitchen/ChickenMaker.h"
#include "kitchen/Cup.h"
#include "kitchen/Desserts.h"
#include "kitchen/Maker.h"
#include "kitchen/T2Fish.h"
#include "progress/Preferences.h"
#include "screens/Tutorial.h"

namespace {

using readytest::KitchenOptions;
using readytest::ReadyKitchen;

// Adds up the flags as 0 or 1. An item under a hidden station is not counted, even if it is
// switched on itself. An empty list gives 0 as well, so a zero holds both for items that are
// hidden and for items that were not made.
int activeCount(const std::vector<eng::Component*>& items) {
    int n = 0;
    for (auto* c : items) n += c->gameObject()->activeInHierarchy();
    return n;
}

// Widens the typed pointers to the base type so that activeCount can take T2Fish, Cup and Desserts
// alike. T has to derive from eng::Component for push_back to compile.
template <class T>
std::vector<eng::Component*> components(ReadyKitchen& k) {
    std::vector<eng::Component*> out;
    for (T* c : k.all<T>()) out.push_back(c);
    return out;
}

// Each case opens its own kitchen, taps the station if there is one, and looks twice: 4.1 s in, no
// maker may be busy, and 13.1 s in, no batch item may be ready. In the lock keys 0 stands for
// locked and 1 for open, so the first two cases swap the two chicken keys to lock the fryer and
// then the tray, with the same tap on the tray.
TEST(ReadyLocks, LockedStationDoesNothing) {
    struct Case {
        const char* name;
        KitchenOptions options;
        const char* tapped;  // null: nothing to tap, the station is not there
        std::function<void(ReadyKitchen&)> looksLocked;
    };
    // The stations that show a locked look are those a few levels away, which wear a padlock.
    const std::vector<Case> cases{
        {"chicken fryer locked",
         {"FoodTruck", "[]", {{"Level_Locking", 17}, {"chickenLock", 1}, {"chickenStoveLock", 0}}},
         "Kitchen/ChickenTray",
         [](ReadyKitchen& k) {
             auto* m = k.object("Kitchen/ChickenMaker")->get<ChickenMaker>();
             EXPECT_TRUE(m->islocked);
             EXPECT_TRUE(m->gameObject()->child(Maker::kLockedChild)->activeSelf());
         }},
        {"chicken tray locked",
         {"FoodTruck", "[]", {{"Level_Locking", 17}, {"chickenLock", 0}, {"chickenStoveLock", 1}}},
         "Kitchen/ChickenTray",
         [](ReadyKitchen& k) {
             auto* tray = k.object("Kitchen/ChickenTray");
             EXPECT_TRUE(tray->get<Chicken>()->islocked);
             EXPECT_EQ(tray->get<eng::SpriteRenderer>()->sprite, "tray_Chicken_locked");
         }},
        {"fryer locked",
         {"FoodTruck", "[]", {{"Level_Locking", 19}, {"friesLock", 1}, {"friesStoveLock", 0}}},
         "Kitchen/FriesMaker",
         [](ReadyKitchen& k) { EXPECT_TRUE(k.object("Kitchen/FriesMaker/Locked")->activeSelf()); }},
        {"fish tray locked",
         {"Table2New", "[]", {{"t2FishLock", 0}, {"t2FishStoveLock", 1}}},
         nullptr,
         [](ReadyKitchen& k) { EXPECT_EQ(activeCount(components<T2Fish>(k)), 0); }},
        {"coffee machines locked",
         {"FoodTruck", "[]", {{"coffeeMachineLock", 0}}},
         nullptr,
         [](ReadyKitchen& k) { EXPECT_EQ(activeCount(components<Cup>(k)), 0); }},
        {"coffee machine level out of range",
         {"FoodTruck", "[]", {{"coffeeMachineLock", 1}, {"coffeeMachineupdate", 3}}},
         nullptr,
         [](ReadyKitchen& k) { EXPECT_EQ(activeCount(components<Cup>(k)), 0); }},
        {"juice machines locked",
         {"Table2New", "[]", {{"T2JuiceMachineLock", 0}, {"t2IceCreamMachineLock", 0}}},
         nullptr,
         [](ReadyKitchen& k) { EXPECT_EQ(activeCount(components<Cup>(k)), 0); }},
        {"dessert tray locked",
         {"FoodTruck", "[]", {{"cakeLock", 0}}},
         nullptr,
         [](ReadyKitchen& k) { EXPECT_EQ(activeCount(components<Desserts>(k)), 0); }},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        KitchenOptions options = t.options;
        ReadyKitchen k(std::move(options));
        k.step(3.1);
        if (t.tapped) k.tap(t.tapped);
        k.step(1);
        // This check comes early because a maker that started on the tap would be busy now, but
        // might have finished by the time of the checks below.
        for (Maker* m : k.all<Maker>()) EXPECT_FALSE(m->MakerIsBusy) << m->gameObject()->name;
        k.step(9);
        t.looksLocked(k);
        for (BatchItem* item : k.all<BatchItem>()) EXPECT_FALSE(item->IsItemReady);
    }
}

// Steps to 3.4 s and then to 3.6 s, one on each side of the moment the hint is due. The hint's
// preference must read 0 at the first and, where it plays, 1 at the second.
TEST(ReadyLocks, StationHintPlaysOnceAtLevelZero) {
    struct Case {
        const char* scene;
        std::map<std::string, int> keys;
        const char* hintKey;
        bool plays;
    };
    // A locked station keeps its hint back too: friesTut stays at 0 while friesStoveLock is 0. The
    // fries and fish cases set no upgrade key and so rest on the value the kitchen starts with.
    const Case cases[] = {
        {"FoodTruck", {{"chickenStoveLock", 1}, {"chickenStoveupdate", 0}}, "chickenTut", true},
        {"FoodTruck", {{"chickenStoveLock", 1}, {"chickenStoveupdate", 1}}, "chickenTut", false},
        {"FoodTruck", {{"friesStoveLock", 1}}, "friesTut", true},
        {"FoodTruck", {{"friesStoveLock", 0}}, "friesTut", false},
        {"Table2New", {{"t2FishStoveLock", 1}}, "t2Fishtut", true},
        {"FoodTruck", {{"cakeLock", 1}, {"cakeupdate", 0}}, "cakeTut", true},
        {"FoodTruck", {{"cakeLock", 1}, {"cakeupdate", 2}}, "cakeTut", false},
    };
    for (const Case& t : cases) {
        // One side has to be a std::string, since two character pointers cannot be added.
        SCOPED_TRACE(t.hintKey + std::string(t.plays ? " plays" : " stays"));
        ReadyKitchen k({t.scene, "[]", t.keys});
        k.step(3.4);
        EXPECT_EQ(Preferences::getInt(t.hintKey), 0);
        k.step(0.2);
        EXPECT_EQ(Preferences::getInt(t.hintKey), t.plays ? 1 : 0);
        if (t.plays) {
            EXPECT_TRUE(Tutorial::instance->textTutObj->activeSelf());
        }
    }
}

}  // namespace
