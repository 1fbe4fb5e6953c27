// A new player's kitchen: every locked station looks locked, and a tap on one answers with a
// shake and a note saying when it opens; unlocked stations keep no such answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "kitchen/LockedAnswer.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

// True only for a picture the player can see: an inactive object, a missing renderer or a disabled
// one does not count. A name such as stove_burger_locked matches by its part, the padlock by its
// full name.
bool lockedLook(const eng::GameObject* o) {
    auto* pic = o->get<eng::SpriteRenderer>();
    return o->activeInHierarchy() && pic && pic->enabled() &&
           (pic->sprite.find("_locked") != std::string::npos || pic->sprite == "icon_lock");
}

// The station itself, a padlock child of it, or the stand-in drawn in its place.
bool looksLocked(const LockedAnswer& answer) {
    // The answer may sit on another object than its station, so both are tried first. Only direct
    // children are searched for the padlock, not deeper ones.
    const eng::GameObject* station = answer.station.get();
    if (lockedLook(answer.gameObject()) || lockedLook(station)) return true;
    for (size_t i = 0; i < station->childCount(); ++i)
        if (lockedLook(station->child(i))) return true;
    return false;
}

// Runs over whole scenes; the parameter is the scene's name.
class LockedStations : public KitchenPlay, public ::testing::WithParamInterface<const char*> {
protected:
    void openFresh() {
        // Tutorials are finished and the target panel is passed before any tap, so that the taps
        // reach the stations.
        open(GetParam(), 2, [] { finishTutorials(); });
        pastTargetPanel();
    }
    std::vector<LockedAnswer*> answers() {
        return engine_->world().findAll<LockedAnswer>(false);
    }
};

TEST_P(LockedStations, EachLooksLockedAndAnswersATapWithAShakeAndANote) {
    openFresh();
    const auto all = answers();
    // Guards the loop below: with few or no answers found, it would pass while checking next to
    // nothing.
    ASSERT_GT(all.size(), 15u);
    for (LockedAnswer* answer : all) {
        eng::GameObject* station = answer->station.get();
        SCOPED_TRACE(station->name);
        EXPECT_TRUE(answer->state().locked);
        EXPECT_TRUE(looksLocked(*answer));

        // Read before the tap, since the shake moves the station and this is the place it must
        // return to.
        const eng::Vec3 home = station->localPosition;
        tap(answer->gameObject());
        eng::GameObject* note = answer->note();
        ASSERT_TRUE(note->activeSelf());
        const std::string text = note->child(0)->get<eng::Text>()->text;
        // A search for the prefix that may match only at position 0, so "Unlocks at level 12"
        // passes whatever the number. The exact numbers are checked in LockedNotes.
        EXPECT_TRUE(text.rfind("Unlocks at level ", 0) == 0 || text == "Needs an upgrade") << text;
        if (station->activeInHierarchy()) {
            step(LockedAnswer::kShakeSeconds / 4);
            EXPECT_GT(std::fabs(station->localPosition.x - home.x), 0.01f) << "it shakes";
        }
        // Now 1.25 shake lengths after the tap. The comparison is exact, so the station must be
        // put back on its stored place, as a small leftover offset would fail and add up over many
        // taps.
        step(LockedAnswer::kShakeSeconds);
        EXPECT_EQ(station->localPosition, home) << "and comes back to its place";
        // Counted from the end of the previous step, so the note has had its full time and 1.25
        // shake lengths more.
        step(LockedAnswer::kNoteSeconds);
        EXPECT_FALSE(note->activeSelf()) << "the note goes by itself";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, LockedStations, ::testing::Values("FoodTruck", "Table2New"));

// The station is the part of the object's name after "Locked": "Cheese" stands for
// Kitchen/LockedCheese, whose child Note carries the text.
struct NoteCase {
    const char* scene;
    const char* station;
    const char* note;
};

class LockedNotes : public KitchenPlay, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(LockedNotes, SayWhenTheStationOpens) {
    const NoteCase& c = GetParam();
    open(c.scene, 2, [] { finishTutorials(); });
    pastTargetPanel();
    tap(at(std::string("Kitchen/Locked") + c.station));
    // Looked up after the tap, and asserted because the next line goes through it.
    eng::GameObject* note = at(std::string("Kitchen/Locked") + c.station + "/Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->child(0)->get<eng::Text>()->text, c.note);
}

// The level numbers agree with the thresholds in level_unlocks_test.cpp, such as 12 for cheese and
// 11 for salad. A second plate or coffee machine waits for an upgrade instead of a level.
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
    [](const auto& info) {
        return std::string(info.param.scene) + "_" + info.param.station;
    });

// The text depends on the key's present value: while cheeseLock is closed the note gives its
// level, and once it is open the level is no longer what holds the station back. The engine comes
// first because the keys are read and set while it lives.
TEST(LockedAnswerText, OpenKeyMeansOnlyAnUpgradeIsMissing) {
    eng::EngineConfig config;
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine engine(std::move(config));
    EXPECT_EQ(LockedAnswer::noteText("cheeseLock"), "Unlocks at level 12");
    setKeys({{"cheeseLock", 1}});
    EXPECT_EQ(LockedAnswer::noteText("cheeseLock"), "Needs an upgrade");
    EXPECT_EQ(LockedAnswer::noteText(""), "Needs an upgrade");
}

}  // namespace
}  // namespace kitchentest
