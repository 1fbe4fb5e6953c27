// A scrolling list of buttons as a player meets it: drags, flings, wheel turns and taps through
// the normal input path, with game time stepped frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/ScrollBar.h"
#include "engine/ScrollView.h"
#include "engine/Widgets.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

constexpr int kItems = 20;
constexpr float kSpacing = 1.5f;

// A 12x2 list at the middle of the view holding 20 buttons 1.5 apart, later ones to the right
// (or below), with the content free to move 20 units: [-20, 0] across, [0, 20] down.
struct ListScene {
    eng::ScrollView* list = nullptr;
    std::vector<eng::Button*> buttons;
    std::vector<int> clicks = std::vector<int>(kItems, 0);

    explicit ListScene(bool horizontal = true) {
        eng::GameObject* obj = eng::world().create("List");
        obj->add<eng::BoxCollider>()->size = horizontal ? eng::Vec2{12, 2} : eng::Vec2{2, 8};
        list = obj->add<eng::ScrollView>();
        list->horizontal = horizontal;
        eng::GameObject* content = eng::world().create("Content", obj);
        list->content = content;
        list->minPosition = horizontal ? -20 : 0;
        list->maxPosition = horizontal ? 0 : 20;
        for (int i = 0; i < kItems; ++i) {
            eng::GameObject* b = eng::world().create("Item" + std::to_string(i), content);
            float along = i * kSpacing;
            b->localPosition = horizontal ? eng::Vec3{along, 0, 0} : eng::Vec3{0, -along, 0};
            b->add<eng::BoxCollider>()->size = {1.2f, 1.2f};
            auto* button = b->add<eng::Button>();
            button->onClick = [this, i] { ++clicks[i]; };
            buttons.push_back(button);
        }
    }
    // Where item i is on screen now, in world units.
    eng::Vec3 itemAt(int i) const { return buttons[i]->gameObject()->position(); }
    // The item nearest the middle of the list now.
    int middleItem() const {
        int i = static_cast<int>(std::lround(std::fabs(list->position()) / kSpacing));
        return std::clamp(i, 0, kItems - 1);
    }
};

void press(eng::Engine& e, eng::Vec3 at) {
    eng::Vec2 s = e.camera().worldToScreen(at);
    e.input().press(s.x, s.y);
    e.frame(kFrame);
}

// Moves the held pointer from `from` by `by` in `frames` even steps, one per frame.
eng::Vec3 dragBy(eng::Engine& e, eng::Vec3 from, eng::Vec3 by, int frames) {
    eng::Vec3 at = from;
    for (int i = 1; i <= frames; ++i) {
        at = from + by * (static_cast<float>(i) / static_cast<float>(frames));
        eng::Vec2 s = e.camera().worldToScreen(at);
        e.input().move(s.x, s.y);
        e.frame(kFrame);
    }
    return at;
}

void release(eng::Engine& e, eng::Vec3 at) {
    eng::Vec2 s = e.camera().worldToScreen(at);
    e.input().release(s.x, s.y);
    e.frame(kFrame);
}

void wheelAt(eng::Engine& e, eng::Vec3 at, float notches) {
    eng::Vec2 s = e.camera().worldToScreen(at);
    e.input().wheel(s.x, s.y, notches);
    e.frame(kFrame);
}

TEST(ScrollView, ADragMovesTheContentWithThePointerWithinTheBounds) {
    const eng::Vec3 background{0, 0.8f, 0};  // on the list, between no buttons' areas
    struct Case {
        const char* name;
        bool horizontal;
        float start, travel;
        float expected;
    };
    const Case cases[] = {
        {"left", true, 0, -3, -3},
        {"right", true, -10, 4, -6},
        {"past the last item", true, -5, -30, -20},
        {"past the first item", true, -5, 30, 0},
        {"under the threshold", true, -5, -0.1f, -5},
        {"up a vertical list", false, 2, 3, 5},
        {"past the end of a vertical list", false, 2, 40, 20},
        {"past the start of a vertical list", false, 2, -40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        ListScene scene(c.horizontal);
        scene.list->scrollTo(c.start);
        eng::Vec3 from = c.horizontal ? background : eng::Vec3{0.8f, 0, 0};
        eng::Vec3 by = c.horizontal ? eng::Vec3{c.travel, 0, 0} : eng::Vec3{0, c.travel, 0};
        press(e, from);
        eng::Vec3 at = dragBy(e, from, by, 10);
        EXPECT_NEAR(scene.list->position(), c.expected, 1e-3);
        // Held still before the release: no glide, and the content stays put.
        step(e, 20);
        release(e, at);
        step(e, 60);
        EXPECT_NEAR(scene.list->position(), c.expected, 1e-3);
        EXPECT_FALSE(scene.list->scrolling());
    }
}

TEST(ScrollView, APressOnAButtonClicksUnlessItBecameAScroll) {
    struct Case {
        const char* name;
        std::vector<eng::Vec3> legs;  // the pointer's moves, each over a few frames
        int clicks;
        float position;
    };
    const Case cases[] = {
        {"a tap", {}, 1, 0},
        {"a wiggle under the threshold", {{-0.1f, 0.1f, 0}, {0.1f, 0, 0}}, 1, 0},
        {"a drag along the list", {{-2, 0, 0}}, 0, -2},
        {"a drag out and back to where it started", {{-1, 0, 0}, {1, 0, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        ListScene scene;
        eng::Vec3 on = scene.itemAt(2);
        press(e, on);
        EXPECT_LT(scene.buttons[2]->gameObject()->localScale.x, 1.0f);  // pressed in
        eng::Vec3 at = on;
        for (const eng::Vec3& leg : c.legs) at = dragBy(e, at, leg, 4);
        step(e, 20);  // held still: no glide to muddle the position
        release(e, at);
        EXPECT_EQ(scene.clicks[2], c.clicks);
        EXPECT_EQ(scene.buttons[2]->gameObject()->localScale, (eng::Vec3{1, 1, 1}));
        EXPECT_NEAR(scene.list->position(), c.position, 1e-3);
        EXPECT_EQ(std::count(scene.clicks.begin(), scene.clicks.end(), 0),
                  kItems - 1 + (c.clicks == 0));
    }
}

TEST(ScrollView, AButtonThatIsNotInteractableStillScrollsTheList) {
    eng::Engine e;
    ListScene scene;
    scene.buttons[1]->interactable = false;
    press(e, scene.itemAt(1));
    release(e, dragBy(e, scene.itemAt(1), {-3, 0, 0}, 6));
    step(e, 300);
    EXPECT_LT(scene.list->position(), -3 + 1e-3);
    EXPECT_EQ(scene.clicks[1], 0);
}

TEST(ScrollView, AFlingGlidesToAStopInsideTheBounds) {
    struct Case {
        const char* name;
        float start, travel;
        bool endsAtBound;
    };
    const Case cases[] = {
        {"towards later items", -2, -3, false},
        {"towards earlier items", -18, 3, false},
        {"into the last item", -14, -3, true},
        {"into the first item", -6, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        ListScene scene;
        scene.list->scrollTo(c.start);
        const int item = scene.middleItem();
        const eng::Vec3 from = scene.itemAt(item);
        press(e, from);
        release(e, dragBy(e, from, {c.travel, 0, 0}, 6));  // half a unit a frame
        const float released = scene.list->position();
        EXPECT_NEAR(released, c.start + c.travel, 0.6f);  // the glide's first frame is in
        EXPECT_NE(scene.list->velocity, 0);
        float previous = released;
        int frames = 0;
        for (; frames < 600 && scene.list->velocity != 0; ++frames) {
            step(e, 1);
            float p = scene.list->position();
            EXPECT_GE(p, -20.0f);
            EXPECT_LE(p, 0.0f);
            EXPECT_LE(std::fabs(p - previous), 1.0f);  // glides, never jumps
            if (p == -20.0f || p == 0.0f) {
                EXPECT_EQ(scene.list->velocity, 0) << "stops at the edge";
            }
            previous = p;
        }
        EXPECT_LT(frames, 600) << "the glide never stopped";
        const float end = scene.list->position();
        EXPECT_GT((end - released) * c.travel, 1.0f) << "it went on past the release";
        if (c.endsAtBound)
            EXPECT_FLOAT_EQ(end, c.travel < 0 ? -20.0f : 0.0f);
        else
            EXPECT_TRUE(end > -20 && end < 0) << end;
        step(e, 60);
        EXPECT_EQ(scene.list->position(), end);
        EXPECT_EQ(scene.clicks[item], 0);
    }
}

TEST(ScrollView, APressCatchesAGlidingList) {
    eng::Engine e;
    ListScene scene;
    const eng::Vec3 from = scene.itemAt(3);
    press(e, from);
    release(e, dragBy(e, from, {-3, 0, 0}, 6));
    step(e, 5);
    ASSERT_NE(scene.list->velocity, 0);
    press(e, scene.itemAt(4));
    const float caught = scene.list->position();
    step(e, 60);
    EXPECT_EQ(scene.list->position(), caught);
    release(e, scene.itemAt(4));
    EXPECT_EQ(scene.clicks[4], 1);  // the catching press was a tap
}

// A notch towards the user brings later items in: content left across, up down the list.
TEST(ScrollView, TheWheelScrollsTheListUnderThePointerByStepsWithinTheBounds) {
    struct Case {
        const char* name;
        bool horizontal;
        float start, notches;
        float expected;
    };
    const Case cases[] = {
        {"down on a row", true, -5, 1, -7},       {"up on a row", true, -5, -1, -3},
        {"half a notch", true, -5, 0.5f, -6},     {"far down on a row", true, -5, 50, -20},
        {"far up on a row", true, -5, -50, 0},    {"down on a column", false, 5, 1, 7},
        {"far up on a column", false, 5, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        ListScene scene(c.horizontal);
        scene.list->wheelStep = 2;
        scene.list->scrollTo(c.start);
        const int item = scene.middleItem();
        wheelAt(e, scene.itemAt(item), c.notches);  // over a button in the list
        EXPECT_NEAR(scene.list->position(), c.expected, 1e-4);
        EXPECT_EQ(scene.clicks[item], 0);
    }
}

TEST(ScrollView, TheWheelReachesOnlyAListThatIsUnderThePointer) {
    eng::Engine e;
    ListScene scene;
    scene.list->scrollTo(-5);
    wheelAt(e, {0, 0.8f, 0}, 1);  // the list's own background
    EXPECT_NEAR(scene.list->position(), -6, 1e-4);
    wheelAt(e, {0, 3, 0}, 1);  // above the list: nothing there
    EXPECT_NEAR(scene.list->position(), -6, 1e-4);
    // A panel lying over the list takes the wheel from it.
    eng::GameObject* panel = eng::world().create("Panel");
    panel->add<eng::BoxCollider>()->size = {4, 4};
    wheelAt(e, {0, 0, 0}, 1);
    EXPECT_NEAR(scene.list->position(), -6, 1e-4);
    // So does a list that is switched off.
    eng::destroy(panel);
    scene.list->setEnabled(false);
    wheelAt(e, {0, 0, 0}, 1);
    EXPECT_NEAR(scene.list->position(), -6, 1e-4);
}

}  // namespace

namespace {

// A list with a snap step rests on whole steps once let go, the nearer one, inside the bounds;
// a held drag is never pulled.
TEST(ScrollView, ASnappingListEasesToTheNearestStepOnceLetGo) {
    struct Case {
        float travel, expected;
    };
    for (const Case c : {Case{3.4f, 3.0f}, Case{4.0f, 4.5f}, Case{40, 20}}) {
        SCOPED_TRACE(c.travel);
        eng::Engine e;
        ListScene scene(false);
        scene.list->snap = kSpacing;
        scene.list->maxPosition = 19.5f;  // a whole number of steps
        const eng::Vec3 from{0.8f, 0, 0};
        press(e, from);
        eng::Vec3 at = dragBy(e, from, {0, c.travel, 0}, 10);
        step(e, 20);
        EXPECT_NEAR(scene.list->position(), std::min(c.travel, 19.5f), 1e-3);
        release(e, at);
        step(e, 90);
        EXPECT_FLOAT_EQ(scene.list->position(), std::min(c.expected, 19.5f));
    }
}

}  // namespace

namespace {

// A bar of length 8 beside the list: the window shows 8 of the content's 28 units.
struct BarScene {
    ListScene scene;
    eng::ScrollBar* bar = nullptr;
    eng::GameObject* thumb = nullptr;
    explicit BarScene(bool horizontal) : scene(horizontal) {
        eng::GameObject* o = eng::world().create("Bar");
        o->add<eng::Image>();
        thumb = eng::world().create("Thumb", o);
        thumb->add<eng::Image>();
        bar = o->add<eng::ScrollBar>();
        bar->scroll = scene.list;
        bar->thumb = thumb;
        bar->length = 8;
        bar->viewLength = 8;
    }
    float along() const {
        return scene.list->horizontal ? thumb->localPosition.x : thumb->localPosition.y;
    }
};

}  // namespace

TEST(ScrollBar, ItsThumbShowsTheShareInViewAndFollowsTheList) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "across" : "down");
        eng::Engine e;
        BarScene b(horizontal);
        // First item in view: the thumb at the track's start (left, or top).
        b.scene.list->scrollTo(0);
        step(e, 1);
        const float length =
            horizontal ? b.thumb->get<eng::Image>()->size.x : b.thumb->get<eng::Image>()->size.y;
        EXPECT_NEAR(length, 8.0f * 8 / 28, 1e-3);
        const float start = horizontal ? -(8 - length) / 2 : (8 - length) / 2;
        EXPECT_NEAR(b.along(), start, 1e-3);
        // Last item in view: the thumb at the track's end.
        b.scene.list->scrollTo(horizontal ? -20 : 20);
        step(e, 1);
        EXPECT_NEAR(b.along(), -start, 1e-3);
    }
}

TEST(ScrollBar, HidesWhileEverythingIsInView) {
    eng::Engine e;
    BarScene b(false);
    b.scene.list->maxPosition = 0;
    step(e, 1);
    EXPECT_FALSE(b.thumb->activeSelf());
    EXPECT_FALSE(b.bar->gameObject()->get<eng::Image>()->enabled());
    b.scene.list->maxPosition = 20;
    step(e, 1);
    EXPECT_TRUE(b.thumb->activeSelf());
    EXPECT_TRUE(b.bar->gameObject()->get<eng::Image>()->enabled());
}
