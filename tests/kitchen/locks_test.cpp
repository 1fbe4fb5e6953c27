// Locked and full stations: a locked station does nothing, and a copy that finds no free
// station is destroyed while nothing else changes.
#include <string>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/BurgerBread.h"
#include "kitchen/BurgerPatty.h"
#include "kitchen/Cheese.h"
#include "kitchen/Mustard.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateAddOn.h"
#include "kitchen/Stove.h"
#include "progress/Preferences.h"
#include "screens/Tutorial.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

// What the kitchen holds right now, to tell "nothing changed".
struct KitchenState {
    // Compared member by member through the defaulted operator, so a field added here is checked
    // by all the tests that use it.
    size_t breads, patties, cheeses;
    std::vector<bool> platesBusy, stovesBusy;
    bool operator==(const KitchenState&) const = default;
};

class Locks : public FirstKitchen {
  protected:
    // Counts the ingredient objects and reads the busy flags of burger plates and stoves. Hot dog
    // stations and the contents of a plate are not covered, so tests about those need checks of
    // their own.
    KitchenState state() const {
        auto& w = engine_->world();
        KitchenState s{w.findAll<BurgerBread>(true).size(),
                       w.findAll<BurgerPatty>(true).size(),
                       w.findAll<Cheese>(true).size(),
                       {},
                       {}};
        for (const char* p : {"BurgerPlate1", "BurgerPlate2", "BurgerPlate3"})
            s.platesBusy.push_back(plate(p)->Plate_is_Busy);
        for (const char* st : {"BurgerStove1", "BurgerStove2", "BurgerStove3"})
            s.stovesBusy.push_back(stove(st)->Stove_is_Busy);
        return s;
    }
    // Taps and lets the end of frame remove whatever was destroyed.
    void tapAndSettle(const std::string& path) {
        // The tap may create a copy and destroy it at once, but the object stays until the frame
        // ends. Without the step it could still be counted by state().
        tap(path);
        step(0.1f);
    }
};

TEST_F(Locks, ALockedPlateTakesNoBread) {
    openWith({{"bPlateLock", 0}});
    EXPECT_TRUE(plate("BurgerPlate1")->islocked);
    EXPECT_EQ(comp<eng::SpriteRenderer>("Kitchen/BurgerPlate1")->sprite, "plate_burger_locked");
    KitchenState before = state();
    tapAndSettle("Kitchen/BurgerBread");
    EXPECT_EQ(state(), before);
}

TEST_F(Locks, ALockedStoveTakesNoPatty) {
    openWith({{"burgerStoveLock", 0}});
    KitchenState before = state();
    tapAndSettle("Kitchen/BurgerPatty");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(comp<eng::SpriteRenderer>("Kitchen/BurgerStove1")->sprite, "stove_burger_locked");
}

TEST_F(Locks, ALockedDispenserIgnoresTaps) {
    openWith({{"mustardLock", 0}});
    auto* mustard = comp<Mustard>("Kitchen/Mustard");
    EXPECT_TRUE(mustard->islocked);
    EXPECT_FALSE(mustard->picture()->enabled());
    // A hot dog is made first, so that there is a dish mustard could go on and the lock is the
    // only thing left to stop it.
    tap("Kitchen/HotBread");
    tap("Kitchen/HotPatty");
    // Long enough for the patty to cook; the tap that follows sends it from the stove to the plate
    // that holds the bread.
    step(7.1f);
    tap(onStove("HotDogStove1")->gameObject());
    ASSERT_EQ(plate("HotPlate1")->ItemId, "T1_B1");
    // Counted after the dish is ready, so that only the tap on the dispenser can change the
    // number.
    size_t mustards = engine_->world().findAll<Mustard>(true).size();
    tapAndSettle("Kitchen/Mustard");
    EXPECT_EQ(engine_->world().findAll<Mustard>(true).size(), mustards);
    EXPECT_EQ(plate("HotPlate1")->ItemId, "T1_B1");
}

// Upgrade level n opens stations 1 to n + 1: plates at level 1 open two and keep the third locked,
// stoves at level 2 open all three.
TEST_F(Locks, UpgradeLevelsOpenOneMoreStationEach) {
    openWith({{"bPlateupdate", 1}, {"burgerStoveupdate", 2}});
    EXPECT_FALSE(plate("BurgerPlate1")->islocked);
    EXPECT_FALSE(plate("BurgerPlate2")->islocked);
    EXPECT_TRUE(plate("BurgerPlate3")->islocked);
    for (const char* s : {"BurgerStove1", "BurgerStove2", "BurgerStove3"})
        EXPECT_FALSE(stove(s)->islocked) << s;
}

TEST_F(Locks, ABreadWithNoFreePlateIsDestroyed) {
    openWith({});  // one burger plate at upgrade level 0
    tapAndSettle("Kitchen/BurgerBread");
    // The first bread already fills the only open plate, so the snapshot shows a full kitchen and
    // the second bread has nowhere to go.
    KitchenState before = state();
    tapAndSettle("Kitchen/BurgerBread");
    EXPECT_EQ(state(), before);
}

TEST_F(Locks, APattyWithNoFreeStoveIsDestroyed) {
    openWith({});  // one burger stove at upgrade level 0
    tapAndSettle("Kitchen/BurgerPatty");
    KitchenState before = state();
    // The developer's trace of the thrown copy stays off standard output, where the automation
    // driver answers.
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    tapAndSettle("Kitchen/BurgerPatty");
    // Both captures end before the first check, so that a failure message is not swallowed by
    // them.
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("Destroyed Obj is: "), std::string::npos) << err;
}

TEST_F(Locks, AnAddOnWithNoDishToGoOnIsDestroyed) {
    openWith({});
    tapAndSettle("Kitchen/BurgerBread");  // bread but no patty: cheese has nowhere to go
    KitchenState before = state();
    tapAndSettle("Kitchen/Cheese");
    EXPECT_EQ(state(), before);
    // and the dispenser looks as before
    EXPECT_TRUE(comp<Cheese>("Kitchen/Cheese")->picture()->enabled());
    // The dispenser's own picture is on and its first child's is off, as a refused cheese must
    // leave them.
    EXPECT_FALSE(at("Kitchen/Cheese")->child(0)->get<eng::SpriteRenderer>()->enabled());
}

TEST_F(Locks, ASecondCheeseFindsNoBurgerWithoutCheese) {
    openWith({});
    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    tapAndSettle("Kitchen/Cheese");
    ASSERT_EQ(plate("BurgerPlate1")->ItemId, "T1_A3");
    KitchenState before = state();
    tapAndSettle("Kitchen/Cheese");
    EXPECT_EQ(state(), before);
    // state() sees only that the plate is busy, not what lies on it, so the number of items is
    // checked apart.
    EXPECT_EQ(plate("BurgerPlate1")->PlateItems.size(), 4u);
}

// tutKey is the value cheeseTut has when the kitchen opens; shows tells whether the hint is still
// due.
struct AddOnHint {
    int tutKey;
    bool shows;
};

class AddOnHints : public Locks, public ::testing::WithParamInterface<AddOnHint> {};

TEST_P(AddOnHints, AnUnlockedCheeseAnnouncesItselfOnceAfterThreeAndAHalfSeconds) {
    openWith({{"cheeseTut", GetParam().tutKey}});  // 3.1 s into the kitchen
    // Gives an empty string when the tutorial is gone, has no text object or keeps it inactive, so
    // one comparison covers every way of showing nothing.
    auto textShown = [] {
        Tutorial* t = Tutorial::instance.alive();
        return t && t->textShow && t->textShow->gameObject()->activeInHierarchy()
                   ? t->textShow->text
                   : std::string();
    };
    // The two steps lie on either side of 3.5 s: 3.1 + 0.3 = 3.4 shows nothing, and 0.2 more makes
    // 3.6.
    step(0.3f);
    EXPECT_EQ(textShown(), "");
    EXPECT_EQ(Preferences::getInt("cheeseTut"), GetParam().tutKey);
    step(0.2f);
    EXPECT_EQ(textShown(), GetParam().shows ? "Now you have cheese to add in Burger" : "");
    // The key goes from 0 to 1 with the text and not before, as the check at 3.4 s shows. A key
    // that was 1 already stays as it is.
    EXPECT_EQ(Preferences::getInt("cheeseTut"), GetParam().shows ? 1 : GetParam().tutKey);
}

INSTANTIATE_TEST_SUITE_P(CheeseTut, AddOnHints,
                         ::testing::Values(AddOnHint{0, true}, AddOnHint{1, false}),
                         [](const auto& info) {
                             return "Key" + std::to_string(info.param.tutKey);
                         });

}  // namespace
}  // namespace kitchentest
