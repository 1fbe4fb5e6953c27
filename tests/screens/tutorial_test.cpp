// The tutorial on its own: a stand-in kitchen of numbered items, so that every identifier's
// steps, flags, pointer, panel and texts can be checked without the real stations.
#include "screens/Tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "progress/Preferences.h"
#include "scenes/TutorialLayout.h"

namespace {

// The time step handed to each frame call, so the waits below count simulated time and not the
// clock.
constexpr float kFrame = 1.0f / 60.0f;

class TutorialTest : public ::testing::Test {
  protected:
    eng::Engine e;

    // A kitchen scene of `count` items; every item starts with its touch area off, as the
    // kitchen's guided items do.
    void load(const std::string& scene, int count = 18) {
        e.world().registerScene(scene, [count](eng::World& w) {
            std::vector<eng::GameObject*> items;
            for (int i = 0; i < count; ++i) {
                eng::GameObject* o = w.create("Item" + std::to_string(i));
                // Each item gets its own x, from -6.0 for item 0 to 5.9 for item 17, so a pointer
                // or panel on the wrong item shows up in the x checks. The heights repeat every
                // four items: item 5 stands at y -2.
                o->localPosition = {-6.0f + 0.7f * static_cast<float>(i),
                                    -3.0f + static_cast<float>(i % 4), 0};
                o->add<eng::BoxCollider>()->setEnabled(false);
                items.push_back(o);
            }
            // The order matters: the tutorial receives a plain list, and the item numbers in the
            // tables below are positions in it.
            game::buildTutorial(w, items);
        });
        ASSERT_TRUE(e.world().loadSceneNow(scene));
        e.frame(kFrame);
        ASSERT_NE(tut(), nullptr);
        tut()->textTutPng = {"guided_panel", "notice_panel"};
    }

    Tutorial* tut() { return Tutorial::instance.alive(); }
    eng::GameObject* item(int k) { return e.world().find("Item" + std::to_string(k)); }
    eng::GameObject* pointer() { return tut()->pointer->gameObject(); }
    eng::GameObject* panel() { return tut()->textTutObj.get(); }
    eng::Text* text() { return tut()->textShow.get(); }
    bool pointerShown() { return pointer()->activeSelf(); }
    bool textShown() { return panel()->activeSelf() && text()->gameObject()->activeSelf(); }
    bool opened(int k) { return item(k)->get<eng::BoxCollider>()->enabled(); }
    // Runs whole frames until s is reached, so it may overshoot by up to a frame; 3.9 s takes
    // about 234 frames.
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) e.frame(kFrame);
    }
};

struct Shown {
    int item;
    const char* text;
    // True only where the step switches the item's touch area on: T1_A1 opens items 0 and 1 but
    // not 2 and 3.
    bool opens;
};

// flags and steps must be equally long, because the test reads flag i as the state of step i.
struct GuidedCase {
    const char* scene;
    const char* id;
    std::vector<const char*> flags;  // one per step, in order
    std::vector<Shown> steps;
};

const GuidedCase kGuided[] = {
    {"FoodTruck",
     "T1_A1",
     {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut"},
     {{0, "Tap Burger bread", true},
      {1, "Tap Burger patty to cook", true},
      {2, "Tap cooked patty to place in burger", false},
      {3, "Tap burger to serve customer", false}}},
    {"FoodTruck",
     "T1_B1",
     {"hBreadtut", "hPattytutTap", "hPattytutDrag"},
     {{7, "Tap Hotdog bread", true},
      {8, "Tap Hotdog patty to cook", true},
      {9, "Tap cooked patty to place in hotdog", false}}},
    {"Table2New",
     "T2_A1",
     {"t2SteaktutTap", "t2SteaktutDrag", "t2orderServeTut"},
     {{0, "Tap steak to cook", true},
      {1, "Tap cooked steak to place in plate", false},
      {2, "Tap cooked steak to serve customer", false}}},
    {"Table2New",
     "T2_B1",
     {"t2BBQtutTap", "t2BBQtutDrag"},
     {{3, "Tap Tikka to cook", true}, {4, "Tap cooked Tikka to place in plate", false}}},
};

// Each call moves one step on, even without the player acting in between; the step before is
// finished (2), the one shown waits (1), and once all are done a call changes nothing.
TEST_F(TutorialTest, GuidedSequencesStepThroughTheirFlags) {
    for (const auto& c : kGuided) {
        SCOPED_TRACE(c.id);
        load(c.scene);
        // The pointer stands above its item by an amount that depends on the scene, while the
        // panel sits exactly on it. Without std::string the comparison would be between addresses.
        const float lift = std::string(c.scene) == "Table2New" ? 1.1f : 0.5f;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Shown& s = c.steps[i];
            tut()->PlayTutOfIds(c.id);
            // For T1_A1 at the second call, i = 1: bBreadtut must be 2, bPattytutTap 1, and the
            // two flags after them 0.
            for (size_t j = 0; j < c.flags.size(); ++j)
                EXPECT_EQ(Preferences::getInt(c.flags[j]), j < i    ? 2
                                                           : j == i ? 1
                                                                    : 0)
                    << c.flags[j];
            ASSERT_TRUE(pointerShown());
            // Item 1 stands at (-5.3, -2), so in FoodTruck the pointer belongs at (-5.3, -1.5) and
            // the panel at (-5.3, -2).
            eng::Vec3 at = item(s.item)->position();
            EXPECT_FLOAT_EQ(pointer()->position().x, at.x);
            EXPECT_FLOAT_EQ(pointer()->position().y, at.y + lift);
            EXPECT_FLOAT_EQ(panel()->position().x, at.x);
            EXPECT_FLOAT_EQ(panel()->position().y, at.y);
            EXPECT_TRUE(textShown());
            EXPECT_EQ(text()->text, s.text);
            EXPECT_EQ(opened(s.item), s.opens);
            EXPECT_EQ(panel()->getInChildren<eng::Image>(true).front()->sprite, "guided_panel");
        }
        // Hide the last step first; otherwise the panel it left open could not be told from one
        // that the extra call opened.
        tut()->OffTutorial();
        EXPECT_FALSE(pointerShown());
        EXPECT_FALSE(textShown());
        tut()->PlayTutOfIds(c.id);
        EXPECT_FALSE(pointerShown());
        EXPECT_FALSE(textShown());
        // A flag turns 2 only when the next step is shown, so the last one, with nothing after it,
        // stays at 1 even after the extra call.
        for (size_t j = 0; j + 1 < c.flags.size(); ++j)
            EXPECT_EQ(Preferences::getInt(c.flags[j]), 2);
        EXPECT_EQ(Preferences::getInt(c.flags.back()), 1);
        // The engine is shared by all the cases of the loop, so the flags are wiped before the
        // next one.
        e.store().deleteAll();
    }
}

struct SingleCase {
    const char* scene;
    const char* id;
    const char* flag;
    int item;
    const char* text;
    bool pointed;
};

const SingleCase kSingles[] = {
    {"FoodTruck", "T1_C1", "coffeeTut", 5, "Tap coffee to serve customer", true},
    {"Table2New", "T2_J1", "T2Juicetut", 11, "Tap Juice to serve customer", true},
    {"FoodTruck", "T1_A2", "saladTut", 15, "Now you have tomato to add in Burger", false},
    {"FoodTruck", "T1_A3", "cheeseTut", 16, "Now you have cheese to add in Burger", false},
    {"FoodTruck", "T1_B2", "sauseTut", 13, "Now you have sauce to add in Hotdog", false},
    {"FoodTruck", "T1_B3", "mustardTut", 14, "Now you have mustard to add in Hotdog", false},
    {"FoodTruck", "T1_D1", "chickenTut", 12, "Tap Chicken to Fry Chicken", false},
    {"FoodTruck", "T1_E1", "cakeTut", 6, "Tap Cake to serve Customer", false},
    {"FoodTruck", "T1_F1", "friesTut", 11, "Tap Frier to Fry Fries", false},
    {"FoodTruck", "BinTut", "binTut", 17, "Tap Burnt Item to waste", false},
    {"Table2New", "T2_A2", "t2SteakSausetut", 5, "Now you have Steak sauce to serve with Steak",
     false},
    {"Table2New", "T2_A3", "t2SteakSaladtut", 6, "Now you have Steak salad to serve with Steak",
     false},
    {"Table2New", "T2_B2", "t2BBQSausetut", 7, "Now you have Tikka sauce to serve with Tikka",
     false},
    {"Table2New", "T2_B3", "t2BBQSaladtut", 8, "Now you have Tikka salad to serve with Tikka",
     false},
    {"Table2New", "T2_F1", "t2Fishtut", 9, "Tap Fish to Fry Fish", false},
    {"Table2New", "T2_I1", "t2Icecreamtut", 10, "Tap Icecream to serve customer", false},
};

// A hint points and stays; a notice does not point, fades in over 4 s and closes itself. Both
// show once: the flag becomes 1 and a second call shows nothing.
TEST_F(TutorialTest, HintsAndNoticesShowOnce) {
    // The store is not cleared between cases; that works because each identifier has a flag of its
    // own.
    for (const auto& c : kSingles) {
        SCOPED_TRACE(c.id);
        load(c.scene);
        tut()->PlayTutOfIds(c.id);
        EXPECT_EQ(Preferences::getInt(c.flag), 1);
        EXPECT_TRUE(textShown());
        EXPECT_EQ(text()->text, c.text);
        EXPECT_LT(text()->color.a, 0.1f);
        eng::Vec3 at = item(c.item)->position();
        EXPECT_FLOAT_EQ(panel()->position().x, at.x);
        EXPECT_FLOAT_EQ(panel()->position().y, at.y);
        EXPECT_EQ(pointerShown(), c.pointed);
        if (c.pointed) {
            EXPECT_FLOAT_EQ(pointer()->position().x, at.x);
        }
        EXPECT_EQ(panel()->getInChildren<eng::Image>(true).front()->sprite,
                  c.pointed ? "guided_panel" : "notice_panel");

        // The two waits land on either side of the 4 s limit, at about 3.9 s and 4.1 s; a frame of
        // overshoot cannot carry the first across it.
        seconds(3.9f);
        EXPECT_TRUE(textShown());
        seconds(0.2f);
        EXPECT_EQ(textShown(), c.pointed);
        if (c.pointed) {
            EXPECT_FLOAT_EQ(text()->color.a, 1.0f);
        }

        // A hint is still open here, so it has to be hidden before the second call can prove that
        // it shows nothing.
        tut()->OffTutorial();
        tut()->PlayTutOfIds(c.id);
        EXPECT_FALSE(textShown());
        EXPECT_FALSE(pointerShown());
        EXPECT_EQ(Preferences::getInt(c.flag), 1);
    }
}

TEST_F(TutorialTest, IdentifiersWithoutStepsDoNothing) {
    load("FoodTruck");
    // Matching is exact, including case: BinTut is an identifier, but binTut is only the name of
    // its flag, and t1_a1 is not T1_A1.
    for (const char* id : {"T1_A4", "", "T2_A4", "binTut", "t1_a1"}) {
        tut()->PlayTutOfIds(id);
        EXPECT_FALSE(pointerShown()) << id;
        EXPECT_FALSE(textShown()) << id;
    }
    // Checks that the key was never written, which reading the value could not show, since an
    // unset flag reads as 0. Both spellings are searched because find() minds case: coffeeTut
    // holds only Tut, bBreadtut only tut.
    for (const auto& key : Preferences::intKeys()) {
        std::string k = key.key;
        if (k.find("tut") != std::string::npos || k.find("Tut") != std::string::npos) {
            EXPECT_FALSE(e.store().hasKey(k)) << k;
        }
    }
}

// A notice that is still fading must not close the guided step shown after it, whether or not
// the caller hid the tutorial first.
TEST_F(TutorialTest, NoticeEndingLeavesALaterGuidedTextAlone) {
    load("FoodTruck");
    tut()->PlayTutOfIds("T1_A2");
    seconds(1.0f);
    tut()->PlayTutOfIds("T1_A1");  // a customer's call, without hiding first
    // The notice started 1 s earlier and would end 3 s into this wait, which runs well past that
    // moment.
    seconds(5.0f);
    EXPECT_TRUE(textShown());
    EXPECT_EQ(text()->text, "Tap Burger bread");

    tut()->OffTutorial();
    tut()->PlayTutOfIds("T1_A3");
    seconds(2.0f);
    tut()->OffTutorial();
    tut()->PlayTutOfIds("T1_A1");
    seconds(5.0f);
    EXPECT_TRUE(textShown());
    // The second text, because the first call for T1_A1 already used up the first step and
    // OffTutorial does not take it back.
    EXPECT_EQ(text()->text, "Tap Burger patty to cook");
}

TEST_F(TutorialTest, ProgressResetRunsASequenceAgain) {
    load("FoodTruck");
    for (int i = 0; i < 5; ++i) tut()->PlayTutOfIds("T1_A1");
    tut()->OffTutorial();
    // Only the store is cleared and the tutorial object stays, so the sequence can start over only
    // if its progress is read from the store.
    e.store().deleteAll();
    tut()->PlayTutOfIds("T1_A1");
    EXPECT_EQ(Preferences::bBreadtut(), 1);
    EXPECT_EQ(Preferences::bPattytutTap(), 0);
    EXPECT_EQ(text()->text, "Tap Burger bread");
    EXPECT_TRUE(pointerShown());
}

// The hand bobs while the pointer object stays over its item; stopping puts the hand back.
TEST_F(TutorialTest, TappingPointerBobsInPlaceAndStops) {
    load("FoodTruck");
    tut()->ShowTap(item(4));
    eng::Vec3 placed = pointer()->position();
    HandPointer* hand = tut()->pointer.get();
    EXPECT_TRUE(hand->tapping());
    seconds(0.2f);
    // The pointer object is compared with where it was placed, while the motion is looked for in
    // the hand's local position, which has moved down.
    EXPECT_EQ(pointer()->position(), placed);
    EXPECT_LT(hand->hand->localPosition.y, -0.01f);
    tut()->OffTutorial();
    EXPECT_FALSE(hand->tapping());
    EXPECT_EQ(hand->hand->localPosition, eng::Vec3{});
    EXPECT_FALSE(pointerShown());
}

// The slide runs from one item to the other in 1 s and starts over until a tap replaces it.
TEST_F(TutorialTest, DragPointerSlidesRepeatedlyUntilATapReplacesIt) {
    load("FoodTruck");
    eng::Vec3 from = item(0)->position(), to = item(2)->position();
    tut()->ShowDrag(item(0), item(2));
    EXPECT_TRUE(pointerShown());
    EXPECT_FALSE(tut()->pointer->tapping());
    EXPECT_FLOAT_EQ(pointer()->position().x, from.x);
    seconds(0.5f);
    // Item 0 is at x -6.0 and item 2 at -4.6, so halfway is -5.3. A frame moves the pointer about
    // 0.023, so the tolerance allows for two frames.
    EXPECT_NEAR(pointer()->position().x, (from.x + to.x) / 2, 0.05f);
    seconds(0.6f);
    // About 1.1 s have passed: one full slide and a tenth of the next, near -5.86. A slide that
    // did not start over would be at -4.6 or beyond.
    EXPECT_NEAR(pointer()->position().x, from.x + (to.x - from.x) * 0.1f, 0.08f);

    tut()->ShowTap(item(5));
    eng::Vec3 placed = pointer()->position();
    // As long as a whole slide, so a slide still running under the tap would move the pointer.
    seconds(1.0f);
    EXPECT_EQ(pointer()->position(), placed);
}

// The panel follows its item, but its picture never leaves the view at the sides.
TEST_F(TutorialTest, PanelPictureStaysInsideTheView) {
    load("FoodTruck");
    struct Case {
        const char* id;
        int item;
    };
    // Items near the left edge (-6.0), near the right edge (5.9) and towards the middle (-1.1).
    for (Case c : {Case{"T1_A1", 0}, Case{"BinTut", 17}, Case{"T1_B1", 7}}) {
        SCOPED_TRACE(c.id);
        tut()->PlayTutOfIds(c.id);
        eng::Image* picture = panel()->getInChildren<eng::Image>(true).front();
        // Measures the picture, not the panel object: the panel stays on the item and its picture
        // is what moves inwards.
        float x = picture->gameObject()->position().x, half = picture->size.x / 2;
        EXPECT_GE(x - half, -7.5f);
        EXPECT_LE(x + half, 7.5f);
        // Where the picture fits with more than 0.1 to spare it must stay centred on its item; the
        // margin keeps borderline rounding out of the exact comparison.
        if (std::abs(item(c.item)->position().x) + half < 7.4f) {
            EXPECT_FLOAT_EQ(x, item(c.item)->position().x);
        }
    }
}

}  // namespace
