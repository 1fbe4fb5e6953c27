// A new player's kitchen: every locked station looks locked, and a tap on one answers with a
// shake and a note saying when it opens; unlocked stations keep no such answer. Only what opens
// within the next few levels wears a padlock; what opens later is a faint silhouette.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/shared/SimulatedAds.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "kitchen/LockedAnswer.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

// A picture counts only if it can be seen: its object is active up to the root and its renderer
// enabled. An object without a renderer is simply not locked-looking.
bool lockedLook(const eng::GameObject* o) {
    auto* pic = o->get<eng::SpriteRenderer>();
    return o->activeInHierarchy() && pic && pic->enabled() &&
           (pic->sprite.find("_locked") != std::string::npos || pic->sprite == "icon_lock");
}

// The colour alone is not enough: a renderer with an empty sprite draws no silhouette, so it is
// ruled out.
bool faintLook(const eng::GameObject* o) {
    auto* pic = o->get<eng::SpriteRenderer>();
    return o->activeInHierarchy() && pic && pic->enabled() && !pic->sprite.empty() &&
           pic->color == LockedAnswer::kSilhouette;
}

// Whether the station, a child of it or the stand-in drawn in its place shows that look.
template <class Look>
bool shows(const LockedAnswer& answer, Look look) {
    const eng::GameObject* station = answer.station.get();
    if (look(answer.gameObject()) || look(station)) return true;
    for (size_t i = 0; i < station->childCount(); ++i)
        if (look(station->child(i))) return true;
    return false;
}
bool wearsPadlock(const LockedAnswer& answer) {
    return shows(answer, lockedLook);
}
// The padlock wins: a station that shows both looks counts as padlocked, so this and wearsPadlock
// are never true together.
bool looksFaint(const LockedAnswer& answer) {
    return !wearsPadlock(answer) && shows(answer, faintLook);
}

class LockedStations : public KitchenPlay, public ::testing::WithParamInterface<const char*> {
  protected:
    void openFresh() {
        open(GetParam(), 2, [] { finishTutorials(); });
        pastTargetPanel();
    }
    std::vector<LockedAnswer*> answers() { return engine_->world().findAll<LockedAnswer>(false); }
};

TEST_P(LockedStations, EachLooksLockedAndAnswersATapWithAShakeAndANote) {
    openFresh();
    const auto all = answers();
    // Without this lower bound the loop below would pass on an empty list.
    ASSERT_GT(all.size(), 15u);
    for (LockedAnswer* answer : all) {
        eng::GameObject* station = answer->station.get();
        SCOPED_TRACE(station->name);
        EXPECT_TRUE(answer->state().locked);
        // Two bools that must differ: as both cannot be true, this fails exactly when the station
        // shows neither look.
        EXPECT_NE(wearsPadlock(*answer), looksFaint(*answer)) << "a padlock or a silhouette";

        // Taken before the tap, because the shake moves the station away from this place.
        const eng::Vec3 home = station->localPosition;
        tap(answer->gameObject());
        eng::GameObject* note = answer->note();
        ASSERT_TRUE(note->activeSelf());
        const std::string text = note->child(0)->get<eng::Text>()->text;
        EXPECT_TRUE(text.rfind("Unlocks at level ", 0) == 0 || text == "Needs an upgrade") << text;
        // An inactive station is not measured in mid-shake, but it must still be found at home
        // afterwards.
        if (station->activeInHierarchy()) {
            // A quarter of the way in, the station must be off its place by more than 0.01
            // sideways.
            step(LockedAnswer::kShakeSeconds / 4);
            EXPECT_GT(std::fabs(station->localPosition.x - home.x), 0.01f) << "it shakes";
        }
        // Together with the quarter above, 1.25 shake lengths have passed since the tap. The place
        // is compared as a whole vector with home, so a remaining offset would show.
        step(LockedAnswer::kShakeSeconds);
        EXPECT_EQ(station->localPosition, home) << "and comes back to its place";
        // Waits a full note time on top of the shake, so the note's time is over even though it
        // began with the tap.
        step(LockedAnswer::kNoteSeconds);
        EXPECT_FALSE(note->activeSelf()) << "the note goes by itself";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, LockedStations, ::testing::Values("FoodTruck", "Table2New"));

struct PadlockCase {
    const char* scene;
    int reached;                      // the restaurant's highest unlocked level
    std::set<std::string> padlocked;  // every other locked station is a faint silhouette
};

class Padlocks : public KitchenPlay, public ::testing::WithParamInterface<PadlockCase> {};

// The window includes its far end. With level 1 reached, HotPatty opens at 4, which is 1 + 3, and
// wears a padlock; with 9 reached, so do Salad (11) and Cheese (12), while DessertMaker (20) stays
// faint. Stations that wait for an upgrade are listed too.
TEST_P(Padlocks, OnlyWhatOpensWithinThreeLevelsWearsOne) {
    const PadlockCase& c = GetParam();
    // Progress is kept per restaurant, so the scene's name is turned into the table number that
    // unlockUpTo needs.
    const int table = std::string(c.scene) == "FoodTruck" ? 1 : 2;
    open(c.scene, 1, [&] {
        finishTutorials();
        unlockUpTo(table, c.reached);
    });
    pastTargetPanel();
    // Comparing the whole set at the end catches a padlock too many as well as one that is
    // missing.
    std::set<std::string> padlocked;
    for (LockedAnswer* answer : engine_->world().findAll<LockedAnswer>(false)) {
        const std::string name = answer->station.get()->name;
        if (wearsPadlock(*answer))
            padlocked.insert(name);
        else
            EXPECT_TRUE(looksFaint(*answer)) << name << " shows neither padlock nor silhouette";
    }
    EXPECT_EQ(padlocked, c.padlocked);
}

// A new player sees padlocks on the hot dog corner (level 4) and on the next unit an upgrade
// buys of each station; the rest of the kitchen waits faintly.
INSTANTIATE_TEST_SUITE_P(
    Progress, Padlocks,
    ::testing::Values(PadlockCase{"FoodTruck",
                                  1,
                                  {"BurgerPlate2", "BurgerStove2", "CoffeeMachine1", "HotBread",
                                   "HotPatty", "HotPlate1", "HotDogStove1", "Steamer1"}},
                      PadlockCase{"FoodTruck",
                                  9,
                                  {"BurgerPlate2", "BurgerStove2", "CoffeeMachine1", "HotPlate2",
                                   "HotDogStove2", "Steamer2", "Cheese", "Salad"}},
                      PadlockCase{"Table2New",
                                  1,
                                  {"SteakPlate2", "SteakStove2", "JuiceMachine1", "T2BBQ",
                                   "BBQPlate1", "BBQStove1"}}),
    [](const auto& info) {
        return std::string(info.param.scene) + "_" + std::to_string(info.param.reached);
    });

// The station is named without its prefix: "Cheese" is tapped at Kitchen/LockedCheese, and its
// note is the child Kitchen/LockedCheese/Note.
struct NoteCase {
    const char* scene;
    const char* station;
    const char* note;
};

class LockedNotes : public KitchenPlay, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LockedNotes, SayWhenTheStationOpens) {
    const NoteCase& c = GetParam();
    open(c.scene, 2, [] { finishTutorials(); });
    // The target panel has to be out of the way before a tap can reach the kitchen.
    pastTargetPanel();
    tap(at(std::string("Kitchen/Locked") + c.station));
    eng::GameObject* note = at(std::string("Kitchen/Locked") + c.station + "/Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->child(0)->get<eng::Text>()->text, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, LockedNotes,
    ::testing::Values(NoteCase{"FoodTruck", "Cheese", "Unlocks at level 12"},
                      NoteCase{"FoodTruck", "Salad", "Unlocks at level 11"},
                      NoteCase{"FoodTruck", "HotPatty", "Unlocks at level 4"},
                      NoteCase{"FoodTruck", "DessertMaker", "Unlocks at level 20"},
                      NoteCase{"FoodTruck", "BurgerPlate2", "Needs an upgrade"},
                      NoteCase{"FoodTruck", "CoffeeMachine1", "Needs an upgrade"},
                      NoteCase{"Table2New", "IceCreamMachine0", "Unlocks at level 17"},
                      NoteCase{"Table2New", "T2BBQ", "Unlocks at level 4"},
                      NoteCase{"Table2New", "FishTray", "Unlocks at level 19"}),
    [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.station; });

// The same key gives two answers: closed, it names its level; once open, the level is no longer
// what holds the station back, so the text turns to the upgrade.
TEST(LockedAnswerText, OpenKeyMeansOnlyAnUpgradeIsMissing) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    // No kitchen is opened here, so the test builds the engine itself, and does so before it sets
    // or reads keys.
    eng::Engine engine(std::move(config));
    EXPECT_EQ(LockedAnswer::noteText("cheeseLock"), "Unlocks at level 12");
    setKeys({{"cheeseLock", 1}});
    EXPECT_EQ(LockedAnswer::noteText("cheeseLock"), "Needs an upgrade");
    EXPECT_EQ(LockedAnswer::noteText(""), "Needs an upgrade");
}

}  // namespace
}  // namespace kitchentest
